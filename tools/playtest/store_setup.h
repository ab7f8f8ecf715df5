#pragma once

#include <vector>

#include "harness/harness.h"
#include "harness/shared_server.h"
#include "player/live/festival_type.h"

namespace playtest {

/// Puts that row of these packs on sale, in place of all others, as if the server had announced them.
void announcePacks(harness::Harness& game, const std::vector<player::FestivalType>& packs, int row = 1,
                   core::Seconds lasting = 3 * core::kDay);
/// The same for a sale without a poster.
void announceSale(harness::Harness& game, int percent, core::Seconds lasting = core::kDay);

/// Restarts the game on the next Saturday, for a player to whom the server sends its weekend sale.
void restartInWeekendSale(harness::SharedServer& server, harness::Harness& game);

}  // namespace playtest
