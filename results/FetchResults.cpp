#include "results/FetchResults.h"

#include "results/AdultTest.h"
#include "results/ResultRecord.h"
#include "results/WebFile.h"

#include "stick/JobKinds.h"

#include "common/SaveFile.h"
#include "common/TextFile.h"

#include <algorithm>
#include <system_error>
#include <vector>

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

// Each accepted record of the result file, in file order.
template <typename OnRecord>
std::size_t ForEachAcceptedRecord(std::istream& results, const FetchRequest& request,
                                  OnRecord&& onRecord) {
    static const Tdyra NoAnimals;
    std::optional<AdultTest> own;
    if (!request.adults)
        own.emplace(request.register_ ? *request.register_ : NoAnimals, request.dyhold,
                    request.prodNr8, request.thisYear);
    const AdultTest& adults = request.adults ? *request.adults : *own;
    AcceptedRecord record;
    std::size_t accepted = 0;
    ForEachTextLine(results, [&](std::string_view resultLine) {
        if (!ReadUploadRecord(request.jobKind, resultLine, adults, record))
            return;
        onRecord(record);
        ++accepted;
    });
    return accepted;
}

// The upload file's bytes gather in a block that is written when full; each line is made where
// it is to be written.
class UploadFileBlocks {
  public:
    explicit UploadFileBlocks(const std::filesystem::path& file) : m_file(file) {}

    // Room for a line of at most this many bytes and its end.
    char* room(std::size_t most) {
        if (!m_writer)
            m_writer.emplace(m_file);
        if (m_used + most > m_block.size()) {
            flush();
            if (most > m_block.size())
                m_block.resize(most);
        }
        return m_block.data() + m_used;
    }
    void lineWrittenTo(char* end) {
        *end++ = '\r';
        *end++ = '\n';
        m_used = static_cast<std::size_t>(end - m_block.data());
    }
    void commit() {
        if (!m_writer)
            return; // no line, no file
        flush();
        m_writer->commit();
    }

  private:
    void flush() {
        m_writer->write(std::string_view(m_block.data(), m_used));
        m_used = 0;
    }

    const std::filesystem::path& m_file;
    std::optional<SaveFileWriter> m_writer;
    std::vector<char> m_block = std::vector<char>(1 << 16);
    std::size_t m_used = 0;
};

} // namespace

std::size_t ForEachUploadLine(std::istream& results, const FetchRequest& request,
                              const std::function<void(std::string_view line)>& onLine) {
    std::string line;
    return ForEachAcceptedRecord(results, request, [&](const AcceptedRecord& record) {
        line.clear();
        AppendWebLinje(line, request.jobKind, record);
        onLine(line);
    });
}

std::size_t WriteUploadFile(std::istream& results, const FetchRequest& request,
                            const std::filesystem::path& uploadFile) {
    UploadFileBlocks out(uploadFile);
    std::string line; // the rarer kinds are made apart and copied
    const std::size_t accepted =
        ForEachAcceptedRecord(results, request, [&](const AcceptedRecord& record) {
            if (IsWeighingJob(request.jobKind)) {
                out.lineWrittenTo(
                    WriteWeighingLine(out.room(WeighingLineMostBytes(record) + 2), record));
                return;
            }
            line.clear();
            AppendWebLinje(line, request.jobKind, record);
            char* const at = out.room(line.size() + 2);
            out.lineWrittenTo(std::copy(line.begin(), line.end(), at));
        });
    out.commit();
    return accepted;
}

} // namespace flokk
