/*
 * Finds the birth year behind a tag through two indexes of the animals' numbers: their four- and
 * five-character endings, filled as each animal is added, and every substring of their first six
 * characters, built at the first lookup that needs it. keyOf cuts the tag down to its key and says
 * which index applies; BirthYear then gives the year and ErVoksen the adult verdict. The first
 * animal added keeps a key in either index, so animals must come in register order, and all of
 * them before the first substring lookup.
 */
#include "results/TagBirthYears.h"

#include "common/IntText.h"

#include <algorithm>
#include <cstring>

namespace flokk {

namespace {

// A text of up to six bytes as one number: its length, then its bytes.
std::uint64_t SubstringKey(std::string_view text) {
    // The length keeps apart texts that differ only in trailing zero bytes; six bytes fill the low
    // 48 bits, so the top byte is free for it.
    std::uint64_t key = static_cast<std::uint64_t>(text.size()) << 56;
    for (std::size_t i = 0; i < text.size(); ++i)
        key |= static_cast<std::uint64_t>(static_cast<unsigned char>(text[i])) << (8 * i);
    return key;
}

constexpr std::size_t LongestNumber = 6;
// The key lengths after the herd number (five) and after the producer prefix (four).
constexpr std::size_t ShortestEnding = 4;
constexpr std::size_t LongestEnding = 5;
constexpr std::size_t TagLength = 12;

} // namespace

TagBirthYears::TagBirthYears(const Tdyra& register_, const Farm& farm, std::size_t tablesFrom)
    : TagBirthYears(register_.Antall(), farm, tablesFrom) {
    for (const auto& sheep : register_.DyrLi)
        addAnimal(sheep);
}

TagBirthYears::TagBirthYears(std::size_t animals, const Farm& farm, std::size_t tablesFrom)
    : m_tables(animals >= tablesFrom && animals > 0), m_farm(farm) {
    m_numbers.reserve(animals);
    if (m_tables) {
        // A slot for each value from 0000 to 9999, and below for each from 00000 to 99999; the
        // array index is the ending's length less four.
        m_endingBirthYear[0].resize(10000);
        m_endingFound[0].resize(10000);
        m_endingAdult[0].resize(10000);
        m_endingBirthYear[1].resize(100000);
        m_endingFound[1].resize(100000);
        m_endingAdult[1].resize(100000);
    }
}

// Register order: the first animal holding a substring, or ending with one, keeps it.
void TagBirthYears::addAnimal(const TsauO& sheep) {
    const std::string number = sheep.Nummer();
    Number kept{
        {}, static_cast<std::uint8_t>(std::min(number.size(), LongestNumber)), sheep.Sau.FodAr};
    // The substring index sees only these first six characters, while the endings come from the
    // whole number: 1234567 would keep 123456 but end in 4567 and 34567.
    number.copy(kept.digits, kept.size);
    m_numbers.push_back(kept);
    for (std::size_t length = ShortestEnding; length <= LongestEnding; ++length)
        if (number.size() >= length)
            addEnding(std::string_view(number).substr(number.size() - length), sheep.Sau.FodAr);
}

void TagBirthYears::addEnding(std::string_view ending, std::int32_t birthYear) {
    // A negative value sends the ending to the map: there are no tables, or it is not all digits.
    // Otherwise 0123 takes slot 123 of table 0, and 00123 slot 123 of table 1.
    if (const std::int64_t value = m_tables ? DigitsValue(ending) : -1; value >= 0) {
        const std::size_t table = ending.size() - ShortestEnding;
        const auto at = static_cast<std::size_t>(value);
        if (!m_endingFound[table][at]) {
            m_endingFound[table][at] = true;
            // Judged once here, so that ErVoksen reads two bits and never the year.
            m_endingAdult[table][at] = IsAdult(birthYear);
            m_endingBirthYear[table][at] = birthYear;
        }
        return;
    }
    m_otherEndingBirthYear.try_emplace(SubstringKey(ending), birthYear);
}

const std::int32_t* TagBirthYears::findEnding(std::string_view key) const {
    if (key.size() < ShortestEnding || key.size() > LongestEnding)
        return nullptr;
    if (const std::int64_t value = m_tables ? DigitsValue(key) : -1; value >= 0) {
        const std::size_t table = key.size() - ShortestEnding;
        if (!m_endingFound[table][static_cast<std::size_t>(value)])
            return nullptr;
        return &m_endingBirthYear[table][static_cast<std::size_t>(value)];
    }
    const auto other = m_otherEndingBirthYear.find(SubstringKey(key));
    return other == m_otherEndingBirthYear.end() ? nullptr : &other->second;
}

void TagBirthYears::indexSubstrings() const {
    m_indexed = true;
    std::size_t size = 1;
    // One table per length, of 10 slots up to 1000000, so that 12 and 012 stay apart though their
    // values are equal. Index 0 stays empty.
    for (std::size_t length = 1; length <= LongestNumber && m_tables; ++length) {
        size *= 10;
        m_digitsBirthYear[length].resize(size);
        m_digitsFound[length].resize(size);
    }
    for (const Number& number : m_numbers) {
        const std::string_view digits(number.digits, number.size);
        // A number of six characters gives 21 substrings; one that repeats within it finds its
        // slot already taken by the same year.
        for (std::size_t start = 0; start < digits.size(); ++start)
            for (std::size_t length = 1; start + length <= digits.size(); ++length)
                add(digits.substr(start, length), number.birthYear);
    }
}

void TagBirthYears::add(std::string_view substring, std::int32_t birthYear) const {
    if (const std::int64_t value = m_tables ? DigitsValue(substring) : -1; value >= 0) {
        auto& found = m_digitsFound[substring.size()][static_cast<std::size_t>(value)];
        if (!found) {
            found = 1;
            m_digitsBirthYear[substring.size()][static_cast<std::size_t>(value)] = birthYear;
        }
        return;
    }
    m_otherBirthYear.try_emplace(SubstringKey(substring), birthYear);
}

const std::int32_t* TagBirthYears::find(std::string_view key) const {
    // Tested before the index is built, so a whole tag of another herd, twelve characters long, is
    // answered without that cost.
    if (key.empty() || key.size() > LongestNumber)
        return nullptr;
    if (!m_indexed)
        indexSubstrings();
    if (const std::int64_t value = m_tables ? DigitsValue(key) : -1; value >= 0) {
        if (!m_digitsFound[key.size()][static_cast<std::size_t>(value)])
            return nullptr;
        return &m_digitsBirthYear[key.size()][static_cast<std::size_t>(value)];
    }
    const auto other = m_otherBirthYear.find(SubstringKey(key));
    return other == m_otherBirthYear.end() ? nullptr : &other->second;
}

TagBirthYears::Key TagBirthYears::keyOf(std::string_view tag) const {
    // An empty herd number would be a prefix of every tag, hence the test. The start is held to
    // the tag's length because substr throws beyond it; a tag with nothing after the herd number
    // gives an empty key, which finds no animal.
    if (!m_farm.dyhold.empty() && tag.starts_with(m_farm.dyhold))
        return {tag.substr(std::min<std::size_t>(7, tag.size()), 5), tag.size() == TagLength};
    if (!m_farm.prodNr8.empty() && tag.starts_with(m_farm.prodNr8))
        return {tag.substr(std::min<std::size_t>(8, tag.size()), 4), tag.size() == TagLength};
    return {tag, false};
}

bool TagBirthYears::ErVoksen(std::string_view tag) const {
    const Key key = keyOf(tag);
    if (key.endsTheNumber && m_tables && key.text.size() >= ShortestEnding &&
        key.text.size() <= LongestEnding)
        if (const std::int64_t value = DigitsValue(key.text); value >= 0) {
            const std::size_t table = key.text.size() - ShortestEnding;
            const auto at = static_cast<std::size_t>(value);
            // An ending no animal has counts as adult, as IsAdult does for a missing year.
            return !m_endingFound[table][at] || m_endingAdult[table][at];
        }
    return IsAdult(BirthYear(tag));
}

std::optional<std::int32_t> TagBirthYears::BirthYear(std::string_view tag) const {
    const Key key = keyOf(tag);
    const std::int32_t* birthYear = key.endsTheNumber ? findEnding(key.text) : find(key.text);
    return birthYear ? std::optional<std::int32_t>(*birthYear) : std::nullopt;
}

TagBirthYears RegisterTagBirthYears(const std::filesystem::path& registerFile, const Farm& farm,
                                    bool& found, std::size_t& animals) {
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::is_regular_file(registerFile, error)
                                     ? std::filesystem::file_size(registerFile, error)
                                     : 0;
    // The file's size gives only an estimate, to reserve storage and choose between tables and
    // maps; at 0 the maps take everything. The count returned comes from the animals actually
    // read.
    TagBirthYears adults(error ? 0 : static_cast<std::size_t>(bytes / TsauRecordSize), farm);
    animals = 0;
    found = ForEachRegisterAnimal(registerFile, [&](const TsauO& sheep) {
        adults.addAnimal(sheep);
        ++animals;
    });
    return adults;
}

} // namespace flokk
