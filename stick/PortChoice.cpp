/*
 * Decides which crate port an animal goes to. PortList puts the three ports in asking order, and
 * portFor asks MeetsPortChoice for each until one takes the animal, judging by register fields or
 * by the season's decisions, looked up by tag. Call UnknownPortChoice before sorting: with a
 * decision part missing, MeetsPortChoice just answers false for the choices that need it, which
 * looks the same as an animal that does not match.
 */
#include "stick/PortChoice.h"

#include "register/AgeRules.h"

#include "common/IntText.h"
#include "common/Translate.h"

#include <utility>

namespace flokk {

namespace {

// Indexed by the value of PortChoice, so the order must be the enum's. The assertion below catches
// a missing caption but not two that have changed places.
constexpr const char* Captions[] = {FLOKK_TEXT("PortChoice", "Resten"),
                                    FLOKK_TEXT("PortChoice", "Livlam (søyelam)"),
                                    FLOKK_TEXT("PortChoice", "Kåringslam (Vær liv)"),
                                    FLOKK_TEXT("PortChoice", "Liv og kåringslam"),
                                    FLOKK_TEXT("PortChoice", "Søyer alle"),
                                    FLOKK_TEXT("PortChoice", "Klar til levering"),
                                    FLOKK_TEXT("PortChoice", "Kanskje – kjenn på holdet"),
                                    FLOKK_TEXT("PortChoice", "Ikke klar til levering"),
                                    FLOKK_TEXT("PortChoice", "Tom eller 1 lam"),
                                    FLOKK_TEXT("PortChoice", "2 lam"),
                                    FLOKK_TEXT("PortChoice", "3 lam eller flere"),
                                    FLOKK_TEXT("PortChoice", "Ikke skannet")};
static_assert(std::size(Captions) == AllPortChoices.size());

// Stands in when a PortList is given no decisions. Both parts are none, so choices about delivery
// and litter take no animal.
const SeasonDecisions NoDecisions;

// Gives none both when the map is missing and when the tag is not in it. A caller that must tell
// the two apart has to test the map itself, as litter does below.
template <typename Standing>
std::optional<Standing> Find(const std::optional<std::unordered_map<std::string, Standing>>& map,
                             const std::string& tag) {
    if (!map)
        return std::nullopt;
    const auto found = map->find(tag);
    if (found == map->end())
        return std::nullopt;
    return found->second;
}

} // namespace

std::array<std::string, AllPortChoices.size()> PortChoiceCaptions() {
    std::array<std::string, AllPortChoices.size()> captions;
    for (const PortChoice choice : AllPortChoices)
        captions[static_cast<std::size_t>(choice)] = PortChoiceCaption(choice);
    return captions;
}

std::string PortChoiceCaption(PortChoice choice) {
    return Tr("PortChoice", Captions[static_cast<std::size_t>(choice)]);
}

std::string PortChoiceWord(PortChoice choice) {
    return Captions[static_cast<std::size_t>(choice)];
}

bool MeetsPortChoice(std::optional<PortChoice> choice, const TsauO& sheep, const std::string& tag,
                     int thisYear, const SeasonDecisions& decisions) {
    if (!choice)
        return false;
    const bool lamb = IsLamb(sheep.Sau.FodAr, thisYear);
    const bool kept = sheep.Liv() == 'J';
    const bool ewe = !lamb && sheep.sex() == Sex::Ewe;
    // An animal outside the delivery list gives none, which equals no standing, so it does not
    // count as NotReadyForDelivery either.
    const auto delivery = [&](DeliveryStanding wanted) {
        return Find(decisions.delivery, tag) == wanted;
    };
    // Asking for none means an ewe that is missing from the scanning. The test of decisions.litter
    // is needed for that: without it each adult ewe would pass as not scanned when no scanning is
    // known.
    const auto litter = [&](std::optional<LitterStanding> wanted) {
        return ewe && decisions.litter && Find(decisions.litter, tag) == wanted;
    };
    switch (*choice) {
    case PortChoice::Rest:
        return true;
    case PortChoice::EweLambsKept:
        return lamb && sheep.sex() == Sex::Ewe && kept;
    case PortChoice::RamLambsKept:
        return lamb && sheep.sex() == Sex::Ram && kept;
    case PortChoice::LambsKept:
        return lamb && kept;
    case PortChoice::Adults:
        return !lamb;
    case PortChoice::ReadyForDelivery:
        return delivery(DeliveryStanding::Ready);
    case PortChoice::MaybeReady:
        return delivery(DeliveryStanding::Maybe);
    case PortChoice::NotReadyForDelivery:
        return delivery(DeliveryStanding::Neither);
    case PortChoice::EmptyOrOneLamb:
        return litter(LitterStanding::EmptyOrOne);
    case PortChoice::TwoLambs:
        return litter(LitterStanding::Two);
    case PortChoice::ThreeOrMoreLambs:
        return litter(LitterStanding::ThreeOrMore);
    case PortChoice::NotScanned:
        return litter(std::nullopt);
    }
    return false;
}

std::optional<std::string> UnknownPortChoice(const PortChoices& choices,
                                             const SeasonDecisions& decisions) {
    for (std::size_t port = 0; port < choices.size(); ++port) {
        const std::optional<PortChoice> choice = choices[port];
        if (!choice)
            continue;
        // True when the choice needs the delivery list and the season has none; the next line is
        // the same for the scanning.
        const bool delivery = IsDeliveryChoice(*choice) && !decisions.delivery;
        const bool litter = IsLitterChoice(*choice) && !decisions.litter;
        if (!delivery && !litter)
            continue;
        std::string why = delivery ? decisions.deliveryUnknown : decisions.litterUnknown;
        if (why.empty())
            why = Tr("PortChoice", "sesongen er ikke lest for denne sendinga.");
        return Fill(Tr("PortChoice", "Port %1 skal ta \"%2\", men %3 Velg noe annet for porten. "
                                     "Ingenting er sendt til staven."),
                    port + 1, PortChoiceCaption(*choice), why);
    }
    return std::nullopt;
}

// The ports are asked 1, 3, 2 unless Rest moves them. The decisions are kept as a pointer, so they
// must outlive the list.
PortList::PortList(const PortChoices& choices, const SeasonDecisions* decisions)
    : m_entries{{{choices[0], "1"}, {choices[2], "3"}, {choices[1], "2"}}},
      m_decisions(decisions ? decisions : &NoDecisions) {
    // Rest takes any animal, so a port asked after it gets nothing. Rest on port 1 gives the order
    // 2, 3, 1, and on port 3 it gives 1, 2, 3; on port 2 it is last already.
    const auto rest = [&choices](int port) { return choices[port] == PortChoice::Rest; };
    if (rest(0))
        std::swap(m_entries[0], m_entries[2]);
    else if (rest(2))
        std::swap(m_entries[1], m_entries[2]);
}

int PortList::portFor(const TsauO& sheep, const std::string& tag, int thisYear) const {
    // The first match wins. With LambsKept on port 2 and EweLambsKept on port 3, a kept ewe lamb
    // that port 1 does not take goes to port 3, which is asked before port 2.
    for (const auto& entry : m_entries)
        if (MeetsPortChoice(entry.Boks, sheep, tag, thisYear, *m_decisions))
            return static_cast<int>(TextToInt(entry.Tekst));
    return 0;
}

} // namespace flokk
