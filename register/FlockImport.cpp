#include "register/FlockImport.h"

#include "register/FlockLine.h"

#include "common/DateText.h"
#include "common/FileTime.h"
#include "common/NumberText.h"
#include "common/SaveFile.h"

#include <cmath>
#include <fstream>
#include <unordered_map>

namespace flokk {

namespace {

// The list being built, with each number's animals in list order beside it, so that finding the
// first animal of a number does not scan the list.
class IndexedList {
  public:
    TsauO* findFirst(std::int64_t number) {
        const auto found = m_byNumber.find(number);
        if (found == m_byNumber.end() || found->second.empty())
            return nullptr;
        return m_animals[found->second.front()].get();
    }

    void append(std::unique_ptr<TsauO> sheep) {
        m_byNumber[TextToInt(sheep->Nummer())].push_back(m_animals.size());
        m_animals.push_back(std::move(sheep));
    }

    void removeFirst(std::int64_t number) {
        auto& positions = m_byNumber[number];
        m_animals[positions.front()].reset();
        positions.erase(positions.begin());
    }

    Tdyra finish() {
        Tdyra list;
        list.DyrLi.reserve(m_animals.size());
        for (auto& sheep : m_animals)
            if (sheep)
                list.DyrLi.push_back(std::move(sheep));
        return list;
    }

  private:
    std::vector<std::unique_ptr<TsauO>> m_animals; // removed ones are null until finish
    std::unordered_map<std::int64_t, std::vector<std::size_t>> m_byNumber;
};

} // namespace

FlockFileOpenError::FlockFileOpenError(const std::filesystem::path& file)
    : std::runtime_error("Kunne ikke åpne arkivert innhold i \"" + PathText(file) + "\"") {}

FlockLineError::FlockLineError(std::size_t lineNumber, const std::string& dateText)
    : std::runtime_error("Linje " + std::to_string(lineNumber) +
                         " i fila har en dato som ikke finnes: \"" + dateText +
                         "\". Ingenting er endret."),
      m_lineNumber(lineNumber) {}

void ForEachLine(std::istream& in, const std::function<void(std::string_view)>& onLine) {
    std::string line;
    std::vector<char> buffer(1 << 16);
    bool pending = false;
    while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0) {
        const auto count = static_cast<std::size_t>(in.gcount());
        for (std::size_t i = 0; i < count; ++i) {
            const char c = buffer[i];
            if (c == '\n') {
                onLine(line);
                line.clear();
                pending = false;
            } else if (c != '\r') {
                line.push_back(c);
                pending = true;
            } else {
                pending = true; // a line of only CRs is still a line
            }
        }
    }
    if (in.bad())
        throw std::runtime_error("Kunne ikke lese flokkfila til endes.");
    if (pending)
        onLine(line);
}

Tdyra ReadFlockFile(std::istream& in, std::int64_t producerKey, Season season) {
    IndexedList list;
    std::size_t lineNumber = 0;
    ForEachLine(in, [&](std::string_view line) {
        ++lineNumber;
        if (line.size() <= ShortestFlockLine || FlockLineProducer(line) != producerKey)
            return;
        FlockLine read;
        try {
            read = ReadFlockLine(line, season.thisYear, season.startYear);
        } catch (const InvalidDateError& error) {
            throw FlockLineError(lineNumber, error.text());
        }
        switch (read.kind) {
        case FlockLine::Kind::Animal:
            if (read.passesAgeAndSex && !list.findFirst(read.number))
                list.append(NewSheep(read));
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
    });
    return list.finish();
}

ImportOutcome ImportFlockFile(const std::filesystem::path& flockFile, std::int64_t producerKey,
                              Season season, const std::filesystem::path& registerFile,
                              bool keepFlockFile) {
    ImportOutcome outcome;
    std::ifstream in(flockFile, std::ios::binary);
    if (!in)
        throw FlockFileOpenError(flockFile);
    outcome.fileTime = FileModificationTime(flockFile);
    Tdyra list = ReadFlockFile(in, producerKey, season);
    in.close();
    list.Lagre(registerFile);
    outcome.animals = list.Antall();
    if (!keepFlockFile) {
        std::error_code ignored; // a file that cannot be deleted is no failure
        std::filesystem::remove(flockFile, ignored);
    }
    return outcome;
}

std::int64_t FlockFileAgeDays(DateValue fileTime, DateValue now) {
    return static_cast<std::int64_t>(std::nearbyint(now - fileTime)); // ties to even by default
}

} // namespace flokk
