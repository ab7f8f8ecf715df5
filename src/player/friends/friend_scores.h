#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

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
    /// What an answer of the score endpoint holds for the players asked about, read where it arrives: a thousand
    /// records of every level are too many to read, or to free, in a frame.
    struct Answer {
        /// The answer is an object, as the server writes it.
        bool isObject = false;
        /// The records that are objects, by game id, of the players asked about.
        std::map<std::string, ScoreTable, std::less<>> records;
        /// The player's own record, whatever it is, and the level that it names; empty unless an own id was given.
        ScoreTable own;
        int ownLevel = 0;
        /// What the cards had before, which goes aside with the answer to be freed.
        std::vector<ScoreTable> former;
    };

    /// Asks for the records of `ids` and, unless `ownId` is empty, of the player. `onAnswer` runs unless the request
    /// fails.
    void askForScores(const GameIds& ids, const std::string& ownId, std::function<void(Answer& answer)> onAnswer,
                      std::function<void()> onFailed);
    /// Answers the friends that the answer has a record of.
    Cards takeFriendScores(Answer& answer);
    void mergeOwnScores(const ScoreTable& stored, int storedLevel);

    const Context& _context;
    UserData& _userData;
};

}  // namespace player
