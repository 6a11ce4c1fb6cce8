/*
 * Answers adult or lamb from a map filled once, where substrings of the register's numbers lead to
 * birth years. ErVoksen cuts the tag down with searchKey, packs the result with SubstringKey and
 * compares the year it finds with m_thisYear. The register itself is read only while the
 * constructor runs.
 */
#include "results/AdultTest.h"

#include <cstring>

namespace flokk {

namespace {

// A text of up to six bytes as one number: its length, then its bytes.
std::uint64_t SubstringKey(std::string_view text) {
    // The length in the top byte keeps apart texts that differ only in trailing zero bytes: "12"
    // gives 0x0200000000003231.
    std::uint64_t key = static_cast<std::uint64_t>(text.size()) << 56;
    for (std::size_t i = 0; i < text.size(); ++i)
        key |= static_cast<std::uint64_t>(static_cast<unsigned char>(text[i])) << (8 * i);
    return key;
}

constexpr std::size_t LongestNumber = 6;

} // namespace

AdultTest::AdultTest(const Tdyra& register_, std::string dyhold, std::string prodNr8, int thisYear)
    : m_dyhold(std::move(dyhold)), m_prodNr8(std::move(prodNr8)), m_thisYear(thisYear) {
    m_firstBirthYear.reserve(register_.DyrLi.size() * 4);
    for (const auto& sheep : register_.DyrLi) {
        const std::string number = sheep->Nummer();
        for (std::size_t start = 0; start < number.size(); ++start)
            for (std::size_t length = 1; start + length <= number.size(); ++length)
                m_firstBirthYear.try_emplace(SubstringKey(std::string_view(number).substr(start, length)),
                                             sheep->Sau.FodAr);
    }
}

std::string_view AdultTest::searchKey(std::string_view tag) const {
    // The start is capped at the tag's end because substr throws beyond it. A matching tag of
    // seven bytes or fewer gives an empty key, which ErVoksen counts as adult.
    if (!m_dyhold.empty() && tag.starts_with(m_dyhold))
        return tag.substr(std::min<std::size_t>(7, tag.size()), 5);
    if (!m_prodNr8.empty() && tag.starts_with(m_prodNr8))
        return tag.substr(std::min<std::size_t>(8, tag.size()), 4);
    return tag;
}

bool AdultTest::ErVoksen(std::string_view tag) const {
    const std::string_view key = searchKey(tag);
    if (key.empty() || key.size() > LongestNumber)
        return true;
    const auto found = m_firstBirthYear.find(SubstringKey(key));
    return found == m_firstBirthYear.end() || found->second < m_thisYear;
}

} // namespace flokk
