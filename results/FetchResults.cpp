#include "results/FetchResults.h"

#include "results/AdultTest.h"
#include "results/ResultRecord.h"
#include "results/WebFile.h"

#include "common/SaveFile.h"

#include "common/TextFile.h"

#include <system_error>

namespace flokk {

ResultFileStamp ResultFileStamp::Of(const std::filesystem::path& file) {
    ResultFileStamp stamp;
    std::error_code error;
    stamp.exists = std::filesystem::is_regular_file(file, error);
    if (stamp.exists) {
        stamp.written = std::filesystem::last_write_time(file, error);
        stamp.size = std::filesystem::file_size(file, error);
    }
    return stamp;
}

bool IsNewResultFile(const std::filesystem::path& file, const ResultFileStamp& before) {
    const ResultFileStamp now = ResultFileStamp::Of(file);
    return now.exists && !(now == before);
}

namespace {

// The upload line of each accepted record appended to text; after each, afterLine may take the
// text away. Gives the number of lines.
template <typename AfterLine>
std::size_t AppendUploadLines(std::istream& results, const FetchRequest& request, std::string& text,
                              AfterLine&& afterLine) {
    static const Tdyra NoAnimals;
    std::optional<AdultTest> own;
    if (!request.adults)
        own.emplace(request.register_ ? *request.register_ : NoAnimals, request.dyhold,
                    request.prodNr8, request.thisYear);
    const AdultTest& adults = request.adults ? *request.adults : *own;
    AcceptedRecord record;
    std::size_t accepted = 0;
    ForEachTextLine(results, [&](std::string_view resultLine) {
        if (!ReadResultRecord(request.jobKind, resultLine, adults, record))
            return;
        AppendWebLinje(text, request.jobKind, record);
        afterLine();
        ++accepted;
    });
    return accepted;
}

} // namespace

std::size_t ForEachUploadLine(std::istream& results, const FetchRequest& request,
                              const std::function<void(std::string_view line)>& onLine) {
    std::string line;
    return AppendUploadLines(results, request, line, [&] {
        onLine(line);
        line.clear();
    });
}

std::size_t WriteUploadFile(std::istream& results, const FetchRequest& request,
                            const std::filesystem::path& uploadFile) {
    std::optional<SaveFileWriter> writer;
    std::string pending; // written in large pieces
    // The lines are made where they wait to be written: a million are not copied twice.
    const std::size_t accepted = AppendUploadLines(results, request, pending, [&] {
        if (!writer)
            writer.emplace(uploadFile);
        pending += "\r\n";
        if (pending.size() > (1 << 16)) {
            writer->write(pending);
            pending.clear();
        }
    });
    if (writer) {
        writer->write(pending);
        writer->commit();
    }
    return accepted;
}

} // namespace flokk
