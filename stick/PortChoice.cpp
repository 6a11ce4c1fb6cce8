#include "stick/PortChoice.h"

#include "register/AgeRules.h"

#include "common/IntText.h"
#include "common/Translate.h"

#include <utility>

namespace flokk {

std::array<std::string, 5> PortChoiceCaptions() {
    return {Tr("PortChoice", "Resten"), Tr("PortChoice", "Livlam (søyelam)"),
            Tr("PortChoice", "Kåringslam (Vær liv)"), Tr("PortChoice", "Liv og kåringslam"),
            Tr("PortChoice", "Søyer alle")};
}

bool MeetsPortChoice(int choice, const TsauO& sheep, int thisYear) {
    const bool lamb = IsLamb(sheep.Sau.FodAr, thisYear);
    const bool kept = sheep.Liv() == 'J';
    switch (choice) {
    case 0: // the rest
        return true;
    case 1: // ewe lambs kept
        return lamb && sheep.Sau.Kjonn == 2 && kept;
    case 2: // ram lambs kept
        return lamb && sheep.Sau.Kjonn == 1 && kept;
    case 3: // lambs kept
        return lamb && kept;
    case 4: // every adult
        return !lamb;
    default:
        return false;
    }
}

PortList::PortList(const std::array<int, 3>& choices)
    : m_entries{{{choices[0], "1"}, {choices[2], "3"}, {choices[1], "2"}}} {
    if (choices[0] == 0)
        std::swap(m_entries[0], m_entries[2]);
    else if (choices[2] == 0)
        std::swap(m_entries[1], m_entries[2]);
}

int PortList::portFor(const TsauO& sheep, int thisYear) const {
    for (const auto& entry : m_entries)
        if (MeetsPortChoice(entry.Boks, sheep, thisYear))
            return static_cast<int>(TextToInt(entry.Tekst));
    return 0;
}

} // namespace flokk
