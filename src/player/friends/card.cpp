/*
 * Builds and searches lists of shared player cards and reads what a server says of players.
 * Records pass through readPlayerRows, which drops repeated and unusable ids, before readPlayer
 * writes a row's fields onto a card. Absent or malformed fields fall back to defaults.
 */
#include "player/friends/card.h"

#include <algorithm>
#include <set>

#include "board/level/level_manager.h"
#include "core/log.h"
#include "core/text.h"
#include "player/profile/identity.h"

namespace player {

Card ownCard(Identity& identity) {
    // An empty owner with a bare pointer gives a Card that never deletes the profile's card, nor
    // keeps it alive: it must not outlive `identity`.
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
    // Clamping precedes the cast, since converting a double beyond int's range is undefined: -3
    // gives 0.
    return static_cast<int>(std::clamp<double>(level.numberOr(0), 0, board::kLastMainLevel));
}

void readPlayer(const core::JsonReader& record, PlayerInfo& card) {
    card.setGameId(record["userid"].textOr());
    card.setGameName(record["name"].textOr());
    card.setGamePicPath(record["icon"].textOr());
    card.setGameLevel(readLevel(record["level"]));
    card.setGameStar(record["star"].integerOr(PlayerInfo::kUncounted));
}

std::vector<core::JsonReader> readPlayerRows(const core::JsonReader& list, int most, std::string_view source,
                                             std::string_view without) {
    std::vector<core::JsonReader> rows;
    std::set<std::string, std::less<>> ids;
    const std::size_t sent = list.isList() ? list.size() : 0;
    // With `most` 2 and ids a, a, b, c the rows are a and b, and the log counts 2 of 4 left out.
    for (std::size_t index = 0; index < sent && std::ssize(rows) < most; ++index) {
        const core::JsonReader row = list.at(index);
        std::string id = row["userid"].textOr();
        if (core::isSendableId(id) && id != without && ids.insert(std::move(id)).second) rows.push_back(row);
    }
    if (rows.size() < sent) {
        core::log(
            "{}: left out {} of {} players, past the first {} or with ids that are refused, repeated or the "
            "player's own",
            source, sent - rows.size(), sent, most);
    }
    return rows;
}

std::string idListText(const std::vector<std::string>& ids) {
    return (ids.empty() ? core::Json::object() : core::Json::listOf(ids)).dump();
}

}  // namespace player
