#pragma once

#include <optional>
#include <vector>

#include "player/events/collect_event.h"
#include "player/events/milestone.h"
#include "player/profile/player_info.h"

namespace player {

class Archive;

/// The fish adventure: two daily bonuses for the day's best level, and five boxes for the period's total.
class AdventureInfo {
public:
    static constexpr int kDailyStages = 2;
    static constexpr int kBoxes = 5;
    /// So many normal levels in a day earn the free plays.
    static constexpr int kLevelsForFreePlays = 3;

    /// A stage beyond the last reads as tomorrow's first.
    static const Milestone& getOneDayBonusConfig(int stage);
    /// A box beyond the last reads as the last.
    static const Milestone& getTotalBonusConfig(int box);
    static int getDiamondCost() { return CollectEvent::kPlayPrice; }

    explicit AdventureInfo(const EventContext& context);

    void initWithInfo(const core::JsonReader& saved);
    core::Json getData() const;
    /// Walks the saved fields with an archive that brings stamps back (Archive::bringingBack).
    void bringBackStamps(Archive& archive);

    /// Starts afresh when the server has begun a later period.
    void bindLevel();
    /// Moves to the current day of the period, which resets the daily counters.
    void validTime();
    bool isAdventureShow() const { return _event.isShown(); }
    core::Seconds getRemainTime() const;
    int getCurDay() const { return _saved.day; }
    /// The offset of the period's seven pages from the first fish level; absent unless all of them exist.
    std::optional<int> getGroupLevel() const;

    /// The free plays left today.
    int getPlayTime();
    void addPlayTime(int plays);
    /// Spends a free play or, without one, diamonds.
    PlayStart startPlay();
    /// Pays for one play, which the caller starts or adds. False when diamonds are short or there is no level.
    bool buyDiamond();
    /// The normal levels started today.
    int getOneDayPlay() const { return _saved.oneDayTime; }
    void addOneDayTime();
    bool hasShared() const { return _saved.isShared; }
    void addSharePlayTime();
    /// A free way to more plays is still open today.
    bool isDunPopShow() const { return _saved.oneDayTime < kLevelsForFreePlays || !_saved.isShared; }

    /// Credits the fish of one finished level.
    void addCollect(int collected);
    int getTotalNum() const { return _saved.totalNumber; }

    /// The next daily stage to claim.
    int getTodayState() const { return _saved.oneDayBonus; }
    bool isTodayClaimable(int stage) const;
    bool isTomorrowShow() const { return _saved.oneDayBonus > kDailyStages; }
    /// Pays the next stage. False unless it is reached.
    bool claimToday();

    /// The next box to claim.
    int getTotalState() const { return _saved.totalBonus; }
    bool hasTotalClaimed(int box) const { return box < _saved.totalBonus || box > kBoxes; }
    bool isTotalClaimable(int box) const;
    /// Pays the next box. False unless it is reached.
    bool claimTotal();

    /// Asks for the friends' totals; "refresh_dungeon" is posted when they have come.
    void getScoreBoard() { _event.askForBoard(_saved.level); }
    std::vector<PlayerInfo> getBoardInfo() const { return _event.board(); }

private:
    struct Saved {
        core::Seconds startTime = -1;
        std::optional<std::int64_t> level;
        int totalBonus = 1;
        int totalNumber = 0;
        int day = 1;  ///< The fields below are this day's.
        int oneDayTime = 0;
        int playTime = 0;
        bool isShared = false;
        int oneDayBonus = 1;
        int todayNumber = 0;

        void serialize(Archive& archive);
    };

    const EventContext& _context;
    CollectEvent _event;
    Saved _saved;
};

}  // namespace player
