#include "register/FlockImport.h"

#include "register/FlockLine.h"

#include "common/Archive.h"
#include "common/CountText.h"
#include "common/DateText.h"
#include "common/FileTime.h"
#include "common/FolderLock.h"
#include "common/InputFile.h"
#include "common/IntText.h"
#include "common/PathText.h"
#include "common/TextFile.h"
#include "common/Translate.h"
#include "common/Utf16Pieces.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>
#include <unordered_map>

namespace flokk {

namespace {

// The list being built, with an index from number to that number's animals in list order, so that
// finding the first animal of a number does not scan the list. Keys of six-digit numbers, nearly
// all of them, index flat arrays (one memory access, not a hash table's several); others go to a
// map. Each key's animals form a queue: new ones join at the end, removals take the first.
class IndexedList {
  public:
    TsauO* findFirst(std::int64_t number) {
        const std::uint32_t first = slot(number, false).first;
        return first == None ? nullptr : &m_animals[first - 1];
    }

    // number: the one read, of which the sheep keeps six characters.
    void append(TsauO sheep, std::int64_t number) {
        m_animals.push_back(std::move(sheep));
        m_next.push_back(None);
        m_alive.push_back(1);
        const auto position = static_cast<std::uint32_t>(m_animals.size()); // one past
        // Found later by its six characters read as a number: a number of at most six digits is
        // that already.
        const std::int64_t key =
            number >= 0 && number <= 999999 ? number : TextToInt(m_animals.back().Nummer());
        Queue& queue = slot(key, true);
        if (queue.last == None)
            queue.first = position;
        else
            m_next[queue.last - 1] = position;
        queue.last = position;
    }

    void removeFirst(std::int64_t number) {
        Queue& queue = slot(number, false);
        const std::uint32_t removed = queue.first;
        m_alive[removed - 1] = 0;
        queue.first = m_next[removed - 1];
        if (queue.first == None)
            queue.last = None;
    }

    // The animals still in the list, in order; the index is spent.
    Tdyra finish() {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < m_animals.size(); ++i)
            if (m_alive[i])
                m_animals[kept++] = m_animals[i];
        m_animals.resize(kept);
        Tdyra list;
        list.DyrLi = std::move(m_animals);
        return list;
    }

  private:
    // Positions are counted from 1, so that the zeroed memory of a fresh table means "none" and
    // the system hands it out without touching the pages no key uses.
    static constexpr std::uint32_t None = 0;
    struct Queue {
        std::uint32_t first = None;
        std::uint32_t last = None;
    };
    static constexpr std::int64_t FlatKeys = 1'000'000;
    struct Free {
        void operator()(Queue* table) const { std::free(table); }
    };

    // A small flock stays in the map; the flat table pays off once there are many keys.
    static constexpr std::size_t FlatFrom = 4096;

    void moveToFlatTable() {
        m_flat.reset(static_cast<Queue*>(std::calloc(FlatKeys, sizeof(Queue))));
        if (!m_flat)
            throw std::bad_alloc();
        for (auto entry = m_other.begin(); entry != m_other.end();) {
            if (entry->first >= 0 && entry->first < FlatKeys) {
                m_flat[static_cast<std::size_t>(entry->first)] = entry->second;
                entry = m_other.erase(entry);
            } else {
                ++entry;
            }
        }
    }

    Queue& slot(std::int64_t key, bool create) {
        if (create && !m_flat && m_other.size() >= FlatFrom)
            moveToFlatTable();
        if (m_flat && key >= 0 && key < FlatKeys)
            return m_flat[static_cast<std::size_t>(key)];
        if (!create) {
            const auto found = m_other.find(key);
            return found == m_other.end() ? m_none : found->second;
        }
        return m_other[key];
    }

    std::vector<TsauO> m_animals;
    std::vector<std::uint32_t> m_next; // the next animal of the same key
    std::vector<std::uint8_t> m_alive;
    std::unique_ptr<Queue[], Free> m_flat;
    std::unordered_map<std::int64_t, Queue> m_other;
    Queue m_none; // what a lookup of an unknown key sees; never written
};

// A download that stopped part way: the last line has no line end and fewer columns than the
// file's other lines of its type (or, with none of its type, than its records, or than its type
// reads). A last line without a line end that is whole is fine. text: the file's end; its first
// line is passed over unless the text starts the file, as it may be cut by the taking.
bool EndsCutShort(std::string_view text, bool fromFileStart) {
    if (text.empty() || text.back() == '\n' || text.back() == '\r')
        return false;
    const std::size_t end = text.find_last_of("\r\n");
    const std::string_view line = end == std::string_view::npos ? text : text.substr(end + 1);
    const auto tabs = [](std::string_view of) {
        return static_cast<int>(std::count(of.begin(), of.end(), '\t'));
    };
    const std::int64_t type = FlockLineType(line);
    int ofItsType = -1, ofRecords = -1;
    std::string_view before = end == std::string_view::npos ? "" : text.substr(0, end);
    for (bool first = true; !before.empty(); first = false) {
        const std::size_t next = before.find('\n');
        std::string_view other = before.substr(0, next);
        before = next == std::string_view::npos ? "" : before.substr(next + 1);
        if (first && !fromFileStart)
            continue;
        if (!other.empty() && other.back() == '\r')
            other.remove_suffix(1);
        const std::int64_t otherType = FlockLineType(other);
        if (otherType == type)
            ofItsType = std::max(ofItsType, tabs(other));
        if (otherType > 0)
            ofRecords = std::max(ofRecords, tabs(other));
    }
    // A record cut within its type's digits ("1" of "14") shows no type of its own.
    const bool typeDigitsOnly =
        !line.empty() && line.size() <= 2 &&
        std::all_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; });
    int expected = ofItsType;
    if (expected < 0 && (type > 0 || typeDigitsOnly))
        expected = std::max(ofRecords, IsImportedType(type) ? LastColumnRead(type) : 0);
    if (typeDigitsOnly && ofRecords > 0)
        return true;
    return tabs(line) < expected;
}

// The first and the last bytes of the file, enough to guess its encoding and to hold any line
// of a record type the import reads.
constexpr std::size_t EndBytes = 4096;
struct FileEnds {
    std::string head;
    std::string tail;
};

FileEnds ReadEnds(std::istream& in) {
    FileEnds ends;
    const auto take = [&in](std::string& into) {
        into.resize(EndBytes);
        in.read(into.data(), static_cast<std::streamsize>(into.size()));
        into.resize(static_cast<std::size_t>(in.gcount()));
        in.clear();
    };
    take(ends.head);
    in.seekg(0, std::ios::end);
    const std::streamoff size = std::max<std::streamoff>(in.tellg(), 0);
    in.seekg(size - std::min<std::streamoff>(size, EndBytes));
    take(ends.tail);
    if (in.bad())
        throw std::runtime_error(CouldNotReadToTheEndMessage());
    in.seekg(0);
    return ends;
}

} // namespace

namespace {

// Why a file cannot be opened, in the farmer's words.
std::string WhyNotOpened(const std::filesystem::path& file) {
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    if (!std::filesystem::exists(status))
        return Tr("FlockImport", "fila finnes ikke");
    if (std::filesystem::is_directory(status))
        return Tr("FlockImport", "det er en mappe, ikke en fil");
    if (!std::filesystem::is_regular_file(status))
        return Tr("FlockImport", "det er ikke en vanlig fil");
    return Tr("FlockImport", "fila kan ikke leses");
}

} // namespace

FlockFileOpenError::FlockFileOpenError(const std::filesystem::path& file)
    : FlockFileError(Fill(Tr("FlockImport", "Kunne ikke åpne arkivert innhold i \"%1\": %2."),
                          PathText(file), WhyNotOpened(file))) {}

FlockLineError::FlockLineError(std::size_t lineNumber, const std::string& dateText)
    : std::runtime_error(Fill(Tr("FlockImport", "Linje %1 i fila har en dato som ikke finnes: "
                                                "\"%2\". Ingenting er endret."),
                              lineNumber, dateText)),
      m_lineNumber(lineNumber) {}

FlockLineError::FlockLineError(std::string message, std::size_t lineNumber)
    : std::runtime_error(std::move(message)), m_lineNumber(lineNumber) {}

FlockLineError FlockLineError::LoneCarriageReturn(std::size_t lineNumber) {
    return FlockLineError(
        Fill(Tr("FlockImport", "Linje %1 i fila har et linjeskift av en annen sort enn de andre "
                               "(CR alene), slik et redigeringsprogram kan lage det. Da kan et dyr "
                               "bli borte eller feil. Hent flokkfila fra Flokkreg på nytt. "
                               "Ingenting er endret."),
             lineNumber),
        lineNumber);
}

namespace {

// forEachLine(onLine): the file's lines to onLine as ForEachFlockFileLine gives them.
template <typename ForEachLine>
Tdyra ReadFlockLines(ForEachLine&& forEachLine, std::int64_t producerKey, Season season,
                     FlockFileCounts* counts) {
    IndexedList list;
    std::size_t matched = 0;
    const std::string producerText = std::to_string(producerKey);

    auto apply = [&list](const FlockLine& read) {
        switch (read.kind) {
        case FlockLine::Kind::Animal:
            if (read.passesAgeAndSex && !list.findFirst(read.number))
                list.append(SheepOf(read), read.number);
            break;
        case FlockLine::Kind::Keep:
            if (TsauO* sheep = list.findFirst(read.number))
                sheep->Sau.Liv = read.keepMark;
            break;
        case FlockLine::Kind::IndexValue:
            if (TsauO* sheep = list.findFirst(read.number))
                sheep->Sau.Oind = read.indexValue;
            break;
        case FlockLine::Kind::Removal:
            if (read.removes && list.findFirst(read.number))
                list.removeFirst(read.number);
            break;
        case FlockLine::Kind::Other:
            break;
        }
    };

    std::size_t lineNumber = 0;
    const bool text = forEachLine([&](std::string_view line) {
        ++lineNumber;
        if (line.find('\r') != std::string_view::npos)
            throw FlockLineError::LoneCarriageReturn(lineNumber);
        // The type is checked before the producer: lines of other types change nothing anyway.
        if (line.size() <= ShortestFlockLine)
            return;
        const std::int64_t type = FlockLineType(line);
        if (!IsImportedType(type))
            return;
        FlockColumns columns(line);
        // The producer as the registry writes it, or anything that reads as that number.
        if (const std::string_view producer = columns[FlockColumn::Producer];
            producer != producerText && TextToInt(producer) != producerKey)
            return;
        try {
            apply(ReadFlockLine(type, columns, season.thisYear, season.startYear));
        } catch (const InvalidDateError& error) {
            throw FlockLineError(lineNumber, error.text());
        }
        ++matched;
    });
    if (counts)
        *counts = {lineNumber, matched, text};
    return list.finish();
}

// A UTF-16 file's lines, decoded as they are read; tail gets the last EndBytes of its text, and
// tailIsWhole whether that is all of it.
Tdyra ReadUtf16FlockFile(std::istream& in, bool littleEndian, std::int64_t producerKey,
                         Season season, FlockFileCounts& counts, std::string& tail,
                         bool& tailIsWhole) {
    Utf16Pieces pieces(in, littleEndian);
    tail.clear();
    tailIsWhole = true;
    const auto next = [&] {
        const std::string_view piece = pieces.next();
        if (tail.size() + piece.size() > EndBytes) {
            tailIsWhole = false;
            const std::size_t kept = EndBytes - std::min(piece.size(), EndBytes);
            tail.erase(0, tail.size() - std::min(tail.size(), kept));
        }
        tail.append(piece.substr(piece.size() - std::min(piece.size(), EndBytes)));
        return piece;
    };
    return ReadFlockLines(
        [&](auto&& onLine) {
            return ForEachFlockLineOfPieces(
                next, [&in] { ThrowIfFlockFileUnread(in); }, onLine);
        },
        producerKey, season, &counts);
}

} // namespace

Tdyra ReadFlockFile(std::istream& in, std::int64_t producerKey, Season season,
                    FlockFileCounts* counts) {
    return ReadFlockLines([&in](auto&& onLine) { return ForEachFlockFileLine(in, onLine); },
                          producerKey, season, counts);
}

ImportOutcome ImportFlockFile(const std::filesystem::path& flockFile, std::int64_t producerKey,
                              Season season, const std::filesystem::path& registerFile,
                              bool keepFlockFile, std::optional<CalendarDateTime> archiveAt,
                              bool fewerAnimalsAnswered) {
    ImportOutcome outcome;
    const FolderLock lock(registerFile.parent_path());
    std::error_code same;
    if (std::filesystem::equivalent(flockFile, registerFile, same))
        throw FlockFileRefusedError(
            Fill(Tr("FlockImport", "Fila \"%1\" er registeret til programmet, ikke en flokkfil "
                                   "fra Flokkreg. Ingenting er endret."),
                 PathText(flockFile)));
    if (!std::filesystem::is_regular_file(flockFile, same))
        throw FlockFileOpenError(flockFile);
    InputFile in(flockFile);
    if (!in)
        throw FlockFileOpenError(flockFile);
    outcome.fileTime = FileModificationTime(flockFile);
    FlockFileCounts counts;
    Tdyra list;
    FileEnds ends = ReadEnds(in);
    bool tailIsWhole = ends.tail.size() < EndBytes;
    const std::optional<TextEncoding> encoding = GuessTextEncoding(ends.head);
    if (encoding == TextEncoding::Utf16Little || encoding == TextEncoding::Utf16Big) {
        // Saved again by an editor as UTF-16: read as text, then as a Windows-1252 file would be.
        const bool marked = ends.head.starts_with("\xFF\xFE") || ends.head.starts_with("\xFE\xFF");
        in.seekg(marked ? 2 : 0);
        list = ReadUtf16FlockFile(in, encoding == TextEncoding::Utf16Little, producerKey, season,
                                  counts, ends.tail, tailIsWhole);
    } else if (encoding) {
        list = ReadFlockFile(in, producerKey, season, &counts);
    }
    if (!encoding || !counts.text)
        throw FlockFileRefusedError(
            Fill(Tr("FlockImport", "Fila \"%1\" er ikke en tekstfil, og kan ikke være flokkfila "
                                   "fra Flokkreg. Ingenting er endret."),
                 PathText(flockFile)));
    in.close();
    if (EndsCutShort(ends.tail, tailIsWhole))
        throw FlockFileRefusedError(
            Fill(Tr("FlockImport", "Fila \"%1\" slutter midt i linje %2: den er ikke hentet "
                                   "helt. Hent flokkfila fra Flokkreg på nytt. Ingenting er "
                                   "endret."),
                 PathText(flockFile), counts.lines));
    // Another farm's file or a mistyped number would otherwise empty the register.
    if (counts.producerLines == 0)
        throw FlockFileRefusedError(
            Fill(Tr("FlockImport", "Fila \"%1\" har ingen dyr for produsentnummer %2. Sjekk "
                                   "produsentnummeret og at fila er hentet for denne garden. "
                                   "Ingenting er endret."),
                 PathText(flockFile), producerKey));
    // So would a file of keep marks alone, or a clock set years ahead.
    if (list.Antall() == 0)
        throw FlockFileRefusedError(
            Fill(Tr("FlockImport", "Flokkfila gir ingen dyr for produsentnummer %1: ingen søyer "
                                   "under tolv år og ingen lam født i %2. Sjekk at datoen på "
                                   "PC-en er rett. Ingenting er endret."),
                 producerKey, season.thisYear));
    if (list.Antall() > LargestRegisterAnimals)
        throw FlockFileRefusedError(
            Fill(Tr("FlockImport", "Fila \"%1\" gir %2 dyr, flere enn registeret kan holde (%3). "
                                   "Ingenting er endret."),
                 PathText(flockFile), list.Antall(), LargestRegisterAnimals));
    if (!fewerAnimalsAnswered) {
        const std::size_t held = RegisterAnimalCount(registerFile);
        if (ImportLeavesMarkedlyFewer(list.Antall(), held))
            throw FewerAnimalsQuestion(list.Antall(), held);
    }
    // The register before, kept for an undo; it counts only once the new one has replaced it, or
    // an undo would "undo" an import that never happened.
    std::filesystem::path archived;
    if (archiveAt)
        archived = ArchiveFiles(registerFile.parent_path(), *archiveAt, ImportArchiveName,
                                {registerFile, flockFile});
    try {
        list.Lagre(registerFile);
    } catch (...) {
        std::error_code ignored;
        if (!archived.empty())
            std::filesystem::remove_all(archived, ignored);
        throw;
    }
    outcome.animals = list.Antall();
    if (!keepFlockFile) {
        std::error_code ignored; // a file that cannot be deleted is no failure
        std::filesystem::remove(flockFile, ignored);
    }
    return outcome;
}

std::int64_t FlockFileAge(const std::filesystem::path& flockFile, DateValue now) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(flockFile, error))
        throw FlockFileOpenError(flockFile);
    return FlockFileAgeDays(FileModificationTime(flockFile), now);
}

FewerAnimalsQuestion::FewerAnimalsQuestion(std::size_t imported, std::size_t held)
    : std::runtime_error(Fill(Tr("FlockImport", "Flokkfila gir %1 dyr, men registeret har %2 nå. "
                                                "Kanskje er ikke fila hentet helt. Vil du lese den "
                                                "inn likevel?"),
                              imported, held)) {}

std::string OldFlockFileQuestion(std::int64_t ageDays) {
    return Fill(Tr("FlockImport", "Denne fila er %1 gammel, vil du bruke den like vel?"),
                CountText(ageDays, Tr("FlockImport", "dag"), Tr("FlockImport", "dager")));
}

std::optional<std::string> QuestionBeforeImport(const std::filesystem::path& flockFile,
                                                DateValue now) {
    const std::int64_t age = FlockFileAge(flockFile, now);
    if (age <= OldestFlockFileWithoutQuestion)
        return std::nullopt;
    return OldFlockFileQuestion(age);
}

std::int64_t FlockFileAgeDays(DateValue fileTime, DateValue now) {
    return static_cast<std::int64_t>(std::nearbyint(now - fileTime)); // ties to even by default
}

} // namespace flokk
