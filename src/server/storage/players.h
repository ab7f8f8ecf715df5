#pragma once

#include <span>
#include <vector>

#include "core/json.h"
#include "server/storage/database.h"

namespace server {

/// A player's row. Games know each other by `userid` and never see this.
using PlayerKey = std::int64_t;

std::optional<PlayerKey> findPlayer(Database& db, std::string_view userid);
/// Those of the ids that the server knows.
std::vector<PlayerKey> findPlayers(Database& db, std::span<const std::string> userids);
/// Finds the player, or adds one who has no profile yet.
PlayerKey enrolPlayer(Database& db, std::string_view userid);

/// The public card of a row that starts with the columns userid, name, icon, level and star.
core::Json cardOf(const Rows& row);
inline constexpr int kCardColumns = 5;

bool areFriends(Database& db, PlayerKey one, PlayerKey other);
/// Whether the two are friends afterwards, which they are not when either has `limit` friends already.
bool befriend(Database& db, PlayerKey one, PlayerKey other, int limit);

}  // namespace server
