/*
 * Turns a read-back into upload lines and tells a fresh result file from one that was there
 * before. A stamp taken before the fetch is compared with one taken after it. ForEachUploadLine
 * and WriteUploadFile both run on ForEachAcceptedRecord, which drops the refused records, so they
 * differ only in where the lines go. The results stream is read once, from where it stands.
 */
#include "results/FetchResults.h"

#include "results/ResultRecord.h"
#include "results/TagBirthYears.h"
#include "results/UploadFile.h"

#include "farm/JobKind.h"

#include "common/DataFolderFiles.h"
#include "common/InputFile.h"
#include "common/SaveFile.h"
#include "common/TextFile.h"
#include "common/Translate.h"

#include <system_error>

namespace flokk {

namespace {

// FNV-1a over the whole file: enough to tell one weighing's results from another's.
std::uint64_t ContentDigest(const std::filesystem::path& file) {
    std::uint64_t digest = 14695981039346656037ull;
    try {
        InputFile in(file);
        char piece[1 << 16];
        // The last read usually comes up short and fails, yet gcount still tells how many bytes it
        // gave. The read after that gives none and ends the loop.
        while (in.read(piece, sizeof piece) || in.gcount() > 0) {
            for (std::streamsize i = 0; i < in.gcount(); ++i) {
                digest ^= static_cast<unsigned char>(piece[i]);
                digest *= 1099511628211ull;
            }
        }
    } catch (const std::exception&) {
        // Not a plain file: the fetch refuses it when it opens it.
    }
    return digest;
}

} // namespace

// A missing file, or one that is not a regular file, keeps the default stamp and is never opened.
// The error_code overloads keep a file that vanishes between the calls from throwing.
ResultFileStamp ResultFileStamp::Of(const std::filesystem::path& file) {
    ResultFileStamp stamp;
    std::error_code error;
    stamp.exists = std::filesystem::is_regular_file(file, error);
    if (stamp.exists) {
        stamp.written = std::filesystem::last_write_time(file, error);
        stamp.size = std::filesystem::file_size(file, error);
        stamp.contentDigest = ContentDigest(file);
    }
    return stamp;
}

ResultFileStamp ResultFileStamp::InDataFolder(const std::filesystem::path& dataFolder) {
    return Of(dataFolder / ResultFileName);
}

bool IsNewResultFile(const std::filesystem::path& file, const ResultFileStamp& before) {
    const ResultFileStamp now = ResultFileStamp::Of(file);
    return now.exists && !(now == before);
}

namespace {

// Each accepted record of the result file, in file order.
template <typename OnRecord>
std::size_t ForEachAcceptedRecord(std::istream& results, const FetchRequest& request,
                                  OnRecord&& onRecord) {
    static const Tdyra NoAnimals;
    std::optional<TagBirthYears> own;
    // Built only when the caller brings no birth years; without a register it is built from an
    // empty one.
    if (!request.adults)
        own.emplace(request.register_ ? *request.register_ : NoAnimals, request.farm);
    const TagBirthYears& adults = request.adults ? *request.adults : *own;
    // One record is reused for all lines, so onRecord must take what it needs before it returns.
    AcceptedRecord record;
    std::size_t accepted = 0;
    ForEachTextLine(results, [&](std::string_view resultLine) {
        if (!ReadResultRecord(request.jobKind, resultLine, adults, record))
            return;
        onRecord(record);
        ++accepted;
    });
    return accepted;
}

} // namespace

std::size_t ForEachUploadLine(std::istream& results, const FetchRequest& request,
                              const std::function<void(std::string_view line)>& onLine) {
    std::string line;
    return ForEachAcceptedRecord(results, request, [&](const AcceptedRecord& record) {
        // The buffer is reused: the view given to onLine holds only during that call.
        line.clear();
        AppendWebLinje(line, request.jobKind, record);
        onLine(line);
    });
}

std::size_t WriteUploadFile(std::istream& results, const FetchRequest& request,
                            const std::filesystem::path& uploadFile) {
    std::optional<SaveFileWriter> writer; // made at the first line: no line, no file
    std::string lines;
    const auto write = [&] {
        if (!writer)
            writer.emplace(uploadFile);
        writer->write(lines);
        lines.clear();
    };
    const std::size_t accepted =
        ForEachAcceptedRecord(results, request, [&](const AcceptedRecord& record) {
            AppendWebLinje(lines, request.jobKind, record);
            lines += "\r\n";
            if (lines.size() >= (1 << 16)) // written in large pieces
                write();
        });
    // The last piece may be empty when the record before it filled a whole one. An exception
    // earlier on skips the commit.
    if (accepted > 0) {
        write();
        writer->commit();
    }
    return accepted;
}

std::string NothingToSendMessage() {
    return Tr("FetchResults", "Det var ingen dyr å sende her.");
}

std::string NoRegisterForWeightsMessage() {
    return Tr("FetchResults", "Siden du mangler dyr, vil det ikke bli feilsjekk av vekter og galt "
                              "skrevne vekter vil bli avvist.");
}

} // namespace flokk
