/*
 * Holds what is shown of a player: names, avatar, scores by level, stars and the Facebook side.
 * Text and icons from outside are brought into a form the game can show before they are kept.
 * Scores are kept by level beside the highest level reached, and stars can be worked out from
 * them.
 */
#include "player/profile/player_info.h"

#include <algorithm>

#include "board/level/csv_file_reader.h"
#include "board/level/level_manager.h"
#include "core/server_limits.h"
#include "core/text.h"
#include "engine/text/utf8.h"
#include "player/save/archive.h"
#include "player/social_state.h"

namespace player {

namespace {

constexpr std::string_view kAvatarPrefix = "AVATOR_";

}  // namespace

// Takes the number with or without the prefix: "AVATOR_7" and "7" both give 7. A picture path, 0
// or a number above kAvatarCount gives avatar 1.
int avatarOf(std::string_view icon) {
    if (icon.starts_with(kAvatarPrefix)) icon.remove_prefix(kAvatarPrefix.size());
    const auto number = core::parseInteger(icon).value_or(1);
    return number >= 1 && number <= kAvatarCount ? static_cast<int>(number) : 1;
}

ScoreTable ScoreTable::fromJson(const core::JsonReader& table) {
    ScoreTable result{.curLevel = table["curLevel"].integer()};
    for (const auto& [level, score] : numberedEntries(table, {1, core::kLastScoredLevel})) {
        result.scores[level] = score.integerOr(0);
    }
    return result;
}

core::Json ScoreTable::toJson() const {
    auto table = core::Json::object().add("curLevel", curLevel);
    for (const auto& [level, score] : scores) table.add(std::to_string(level), score);
    return table;
}

void PlayerInfo::resetInfo() {
    _scores = {};
    // The stars become 0 and not negative, so resetGameStar takes them as known and does not count
    // them again.
    _fishNum = _hatNum = _star = 0;
    _isFacebookPlayer = _enableUnlock = false;
}

void PlayerInfo::resetFacebookInfo() {
    _isFacebookPlayer = false;
    _facebookId.clear();
    _facebookName.clear();
    _facebookPicPath.clear();
}

bool PlayerInfo::isLogin() const {
    return _isFacebookPlayer && _social->hasFacebookLogin;
}

std::string PlayerInfo::getGamePicPath() const {
    return std::string(kAvatarPrefix) + std::to_string(_avatar);
}

void PlayerInfo::resetGameStar(board::CSVFileReader& levels) {
    // A negative count means that the stars are still to be worked out; a count from 0 up is kept.
    if (_star >= 0) return;
    _star = 0;
    for (int level = 1; level <= std::min(_level, board::kLastMainLevel); ++level) {
        const int score = getScoreByLevel(level);
        const auto* record = score > 0 ? levels.findRecord(level) : nullptr;
        if (!record) continue;
        // One star for each threshold reached: with 100, 200 and 300 needed, a score of 250 adds
        // 2.
        _star +=
            static_cast<int>(std::ranges::count_if(record->starScore, [&](int needed) { return score >= needed; }));
    }
}

void PlayerInfo::setGameName(std::string_view name) {
    _gameName = engine::typedLine(name);
}

void PlayerInfo::setFacebookName(std::string_view name) {
    _facebookName = engine::typedLine(name);
}

void PlayerInfo::setFacebookId(std::string id) {
    _facebookId = std::move(id);
    _isFacebookPlayer = true;
}

void PlayerInfo::copyFbInfo(const PlayerInfo& other) {
    // Going through the setter also marks this player as a Facebook player.
    setFacebookId(other._facebookId);
    _facebookName = other._facebookName;
    _facebookPicPath = other._facebookPicPath;
}

int PlayerInfo::getScoreByLevel(int level) const {
    const auto found = _scores.scores.find(level);
    return found == _scores.scores.end() ? 0 : found->second;
}

void PlayerInfo::setScoreByLevel(int level, int score) {
    // The current level never goes down: at 12, a score for level 9 leaves it at 12. With none
    // yet, it becomes the given level.
    _scores.curLevel = std::max(_scores.curLevel.value_or(level), level);
    // A negative score still raises the level but stores nothing. Any other replaces the old
    // score, even a higher one.
    if (score >= 0) _scores.scores[level] = score;
}

}  // namespace player
