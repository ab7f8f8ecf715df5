#include "player/friends/card.h"

#include <algorithm>

#include "board/level/level_manager.h"
#include "core/log.h"
#include "core/text.h"
#include "player/profile/identity.h"

namespace player {

Card ownCard(Identity& identity) {
    return {Card(), &identity.getFacebookInfo()};
}

Card findCard(const Cards& cards, const std::string& gameId) {
    const auto found = std::ranges::find(cards, gameId, &PlayerInfo::getGameId);
    return found == cards.end() ? nullptr : *found;
}

GameIds gameIdsOf(const Cards& cards) {
    GameIds ids;
    for (const Card& card : cards) ids.push_back(card->getGameId());
    return ids;
}

int readLevel(const core::JsonReader& level) {
    return static_cast<int>(std::clamp<double>(level.numberOr(0), 0, board::kLastMainLevel));
}

void readPlayer(const core::JsonReader& record, PlayerInfo& card) {
    card.setGameId(record["userid"].textOr());
    card.setGameName(record["name"].textOr());
    card.setGamePicPath(record["icon"].textOr());
    card.setGameLevel(readLevel(record["level"]));
    card.setGameStar(record["star"].integerOr(PlayerInfo::kUncounted));
}

std::vector<core::JsonReader> readPlayerRows(const core::JsonReader& list, int most, std::string_view source) {
    std::vector<core::JsonReader> rows = list.items();
    const std::size_t sent = rows.size();
    if (std::ssize(rows) > most) rows.resize(most);
    const std::size_t beyond = sent - rows.size();
    const std::size_t refused =
        std::erase_if(rows, [](const core::JsonReader& row) { return !core::isSendableId(row["userid"].textOr()); });
    if (beyond + refused > 0) {
        core::log("{}: left out {} of {} players, {} past the first {} and {} with ids that the server refuses", source,
                  beyond + refused, sent, beyond, most, refused);
    }
    return rows;
}

std::string idListText(const std::vector<std::string>& ids) {
    return (ids.empty() ? core::Json::object() : core::Json::listOf(ids)).dump();
}

}  // namespace player
