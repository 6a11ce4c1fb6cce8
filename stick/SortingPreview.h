#pragma once

#include "stick/SendJob.h"

#include "common/TagList.h"

#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace flokk {

// How the animals of the register will go through the crate with a send, counted by the rules
// that write Dyr.txt, as far as the register decides it.
struct SortingPreview {
    JobKind jobKind = JobKind::SpringWeighing;
    SortingMode sortingMode = SortingMode::None;
    std::size_t sent = 0;    // lines Dyr.txt will hold
    std::size_t leftOut = 0; // born before 2008 with no tag scheme the stick can read
    // The animals sent by the port they go to, 0 for none: their own PORT when sorted by own
    // choice, rams and ewes to the ports the crate gives them when sorted by sex.
    std::array<std::size_t, 4> byPort{};
    TagList tags; // of the animals sent, Windows-1252
    // By own choice per port: what each port takes (Port1..Port3) and the tags of the animals
    // each port gets, 0 for none (Windows-1252, in register order).
    PortChoices portChoice = NoPortChoices;
    std::array<TagList, 4> tagsByPort;
};

// A send the request asks for would be refused (a value the stick's files cannot hold, weight
// limits the wrong way round); what() is the send's own message (UTF-8).
class SendRefusedError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The preview for the request, against the register in its data folder; none when there is no
// register. The send's own checks come first: what it would refuse throws SendRefusedError, so
// that a preview never counts a send that cannot go. Writes nothing.
std::optional<SortingPreview> PreviewSorting(const SendRequest& request);

// The counts as one line (UTF-8), as the sending page and the command line show them.
std::string SortingPreviewText(const SortingPreview& preview);

// By own choice per port, the animals of each port as a few lines (UTF-8): the port, what it
// takes and how many, and up to `shown` of their tags; empty for another sorting.
std::string PortAnimalsText(const SortingPreview& preview, std::size_t shown);

// The same, every animal, as a semicolon table with a heading (UTF-8, LF): port, choice and tag,
// in the fixed Bokmål words the command line's tables give programs.
std::string PortAnimalsTable(const SortingPreview& preview);

// A weighing about to go without sorting: after any message the page falls back to no sorting,
// and a send tried again would go so unseen, so the preview says it loudly.
bool WeighingGoesUnsorted(const SendRequest& request);

} // namespace flokk
