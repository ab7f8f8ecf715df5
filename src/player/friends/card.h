#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "player/profile/player_info.h"

namespace player {

class Identity;

/// Lists, the inbox and avatars share a player's card, so a name or picture that arrives later shows in all of them.
using Card = std::shared_ptr<PlayerInfo>;
using Cards = std::vector<Card>;
using GameIds = std::vector<std::string>;

/// The own card. The profile keeps owning it.
Card ownCard(Identity& identity);
/// The first card with that game id, or null.
Card findCard(const Cards& cards, const std::string& gameId);
GameIds gameIdsOf(const Cards& cards);

/// A main level that a server names: at most the last one, and 0 for anything but a number.
int readLevel(const core::JsonReader& level);
/// Fills in what the game server tells of a player: game id, name, avatar, level and stars.
void readPlayer(const core::JsonReader& record, PlayerInfo& card);
/// The records of players in a list that `source` answered, as a server could send them: one for each game id, the
/// first, none for the id `without` (the player's own, where the list is of others) and none with a game id that the
/// server would refuse, since the game sends back the ids that it keeps. Of those, no more than the `most` that the
/// server sends. Logs once what it leaves out.
std::vector<core::JsonReader> readPlayerRows(const core::JsonReader& list, int most, std::string_view source,
                                             std::string_view without = {});
/// A list of ids as requests carry it: a JSON array, or "{}" when it is empty.
std::string idListText(const std::vector<std::string>& ids);

}  // namespace player
