#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/json.h"

namespace board {
class CSVFileReader;
}  // namespace board

namespace player {

struct SocialState;

inline constexpr int kAvatarCount = 10;

/// The built-in avatar, 1 to 10, that an `icon` names by number or by picture id. Anything else gives the first, so
/// another player's text never reaches the file system.
int avatarOf(std::string_view icon);

/// A player's best scores, as the score service exchanges them: {"curLevel": n, "1": score, "2": score, ...}.
struct ScoreTable {
    std::optional<int> curLevel;
    std::map<int, int> scores;

    static ScoreTable fromJson(const core::JsonReader& table);
    core::Json toJson() const;
};

/// The public card of one player: the own one, a friend's, a stranger's, a leaderboard row.
class PlayerInfo {
public:
    /// The star count of a card whose stars are still to be counted from its scores.
    static constexpr int kUncounted = -1;

    explicit PlayerInfo(const SocialState& social) : _social(&social) {}

    /// Forgets scores, stars, event counts and marks. The Facebook id and name stay.
    void resetInfo();
    void resetFacebookInfo();

    /// The card is a Facebook player's and this device is logged in to Facebook.
    bool isLogin() const;
    /// What to show: the Facebook identity while isLogin(), else the game's.
    const std::string& getName() const { return isLogin() ? _facebookName : _gameName; }
    const std::string& getId() const { return isLogin() ? _facebookId : _gameId; }
    std::string getPicPath() const { return isLogin() ? _facebookPicPath : getGamePicPath(); }

    const std::string& getGameId() const { return _gameId; }
    void setGameId(std::string id) { _gameId = std::move(id); }
    /// Names come from other players: what steers rather than shows is left out (see engine::typedLine).
    void setGameName(std::string_view name);
    int getAvatar() const { return _avatar; }
    /// The picture id of the avatar, "AVATOR_1" to "AVATOR_10".
    std::string getGamePicPath() const;
    void setGamePicPath(std::string_view icon) { _avatar = avatarOf(icon); }
    int getGameLevel() const { return _level; }
    void setGameLevel(int level) { _level = level; }
    /// 0 while the stars are still to be counted.
    int getGameStar() const { return _star < 0 ? 0 : _star; }
    void setGameStar(int stars) { _star = stars; }
    /// Counts the stars from the scores, if they are still to be counted.
    void resetGameStar(board::CSVFileReader& levels);

    bool isFacebookPlayer() const { return _isFacebookPlayer; }
    /// Empty when the card has none.
    const std::string& getFacebookId() const { return _facebookId; }
    /// Also marks the card as a Facebook player's.
    void setFacebookId(std::string id);
    const std::string& getFacebookName() const { return _facebookName; }
    void setFacebookName(std::string_view name);
    const std::string& getFacebookPicUrl() const { return _facebookPicUrl; }
    void setFacebookPicUrl(std::string url) { _facebookPicUrl = std::move(url); }
    const std::string& getFacebookPicPath() const { return _facebookPicPath; }
    void setFacebookPicPath(std::string path) { _facebookPicPath = std::move(path); }
    /// Takes the other card's Facebook id, name and picture path.
    void copyFbInfo(const PlayerInfo& other);

    const ScoreTable& getScoreInfo() const { return _scores; }
    void setScoreInfo(ScoreTable scores) { _scores = std::move(scores); }
    /// Takes these scores and gives back those that the card had, for whoever is to free them.
    ScoreTable swapScoreInfo(ScoreTable scores) { return std::exchange(_scores, std::move(scores)); }
    /// 0 for a level without a score.
    int getScoreByLevel(int level) const;
    /// Raises the table's level to `level`, and stores `score` unless it is negative.
    void setScoreByLevel(int level, int score);

    /// This friend has offered to help with the page gate.
    bool isEnableUnlock() const { return _enableUnlock; }
    void setEnableUnlock(bool enable) { _enableUnlock = enable; }
    int getFishNum() const { return _fishNum; }
    void setFishNum(int fish) { _fishNum = fish; }
    int getHatNum() const { return _hatNum; }
    void setHatNum(int hats) { _hatNum = hats; }
    int getCopyScore() const { return _copyScore; }
    void setCopyScore(int score) { _copyScore = score; }
    /// The rank in the copy challenge; -1 for none.
    int getRank() const { return _rank < 0 ? -1 : _rank; }
    void setRank(int rank) { _rank = rank; }

private:
    const SocialState* _social;

    std::string _gameId;
    std::string _gameName;
    int _avatar = 1;
    int _level = 0;
    int _star = 0;

    bool _isFacebookPlayer = false;
    std::string _facebookId;
    std::string _facebookName;
    std::string _facebookPicUrl;
    std::string _facebookPicPath;

    ScoreTable _scores;
    bool _enableUnlock = false;
    int _fishNum = 0;
    int _hatNum = 0;
    int _copyScore = 0;
    int _rank = -1;
};

}  // namespace player
