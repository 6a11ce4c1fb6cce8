#pragma once

#include "season/Forecast.h"

#include "stick/PortChoice.h"
#include "stick/SendJob.h"

#include <cstdint>

namespace flokk {

// The season's decisions a send's port choices need, for a send on the day of delivery.day:
// the lambs of the delivery list by its groups (the same list as the delivery tab's, by the
// farmer's choices in delivery), and the ewes by their litter size at the scanning that counts.
// Only the parts a chosen port asks for are made; a part that cannot be known is none, with why.
SeasonDecisions SeasonDecisionsFor(const SendRequest& send, const ForecastChoices& delivery);

// The send with the decisions its port choices need (none asked: as it is), as the window and
// the command line send it and preview it.
SendRequest WithSeasonDecisions(SendRequest send, const ForecastChoices& delivery);

// Whether a port of the send chooses what only the season can tell; by the delivery list.
bool NeedsSeasonDecisions(const SendRequest& send);
bool NeedsDeliveryList(const SendRequest& send);

// The lambing whose scanning counts on a day: that of the day's year. From January to April it
// lies ahead, and the winter's scanning was made for it (last year's belongs to the lambs now
// grown); from May on it is the lambing just past.
int LambingYearOf(std::int64_t day);
// The lambing a scanning is for: one made from August on is for the next spring's.
int LambingYearOfScanning(std::int64_t day);

} // namespace flokk
