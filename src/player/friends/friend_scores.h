#pragma once

#include "player/context.h"
#include "player/friends/card.h"

namespace player {

class UserData;

/// The best scores per level of the player and of the game friends, as the server keeps them.
class FriendScores {
public:
    FriendScores(const Context& context, UserData& userData) : _context(context), _userData(userData) {}

    /// Fetches the scores of these friends, counts stars that the server has not, and refreshes the score strip.
    void loadFriendsInfo(const GameIds& ids);
    /// Fetches everybody's scores, and merges the player's own with the profile's.
    void loadScores();
    /// Uploads the scores on the own card.
    void saveScores();

    /// Those who have a score on the level, the player among them, best first.
    Cards getLeaderboard(int level);

private:
    /// Answers the friends that the reply has a record of.
    Cards takeFriendScores(const core::JsonReader& reply);
    void mergeOwnScores(const core::JsonReader& record);

    const Context& _context;
    UserData& _userData;
};

}  // namespace player
