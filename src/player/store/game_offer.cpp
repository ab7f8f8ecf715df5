/*
 * Turns an offer between JSON and its struct. The same reader takes the offer server's replies and
 * the lists kept in the preferences, so what toJson writes must stay readable by read.
 */
#include "player/store/game_offer.h"

#include <algorithm>

namespace player {

std::optional<GameOffer> GameOffer::read(const core::JsonReader& record) {
    // A record may call the game "game" instead of "name"; a reward that is missing counts as 0.
    GameOffer offer{.aid = record["aid"].textOr(),
                    .package = record["package"].textOr(),
                    .referrer = record["referrer"].textOr(),
                    .name = record["name"].textOr(record["game"].textOr()),
                    .icon = record["icon"].textOr(),
                    .iconmd5 = record["iconmd5"].textOr(),
                    .reward = record["reward"].count().value_or(0),
                    .path = record["path"].textOr()};
    // Claims are keyed by the aid, and the package is looked up among the installed games.
    if (offer.aid.empty() || offer.package.empty()) return std::nullopt;
    return offer;
}

core::Json GameOffer::toJson() const {
    return core::Json::object({{"aid", aid},
                               {"package", package},
                               {"referrer", referrer},
                               {"name", name},
                               {"icon", icon},
                               {"iconmd5", iconmd5},
                               {"reward", reward},
                               {"path", path}});
}

}  // namespace player
