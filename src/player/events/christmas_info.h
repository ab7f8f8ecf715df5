#pragma once

#include <optional>
#include <vector>

#include "player/events/collect_event.h"
#include "player/events/milestone.h"
#include "player/profile/player_info.h"

namespace player {

class Archive;

/// The Christmas event: hats from its level add up to seven bells.
class ChristmasInfo {
public:
    static constexpr int kBells = 7;

    /// The threshold and the rewards of a bell, 1 to 7.
    static const Milestone& getRewardConfig(int bell);
    static int getDiamondCost() { return CollectEvent::kPlayPrice; }

    explicit ChristmasInfo(const EventContext& context);

    void initWithInfo(const core::JsonReader& saved);
    core::Json getData() const;
    /// Walks the saved fields with an archive that brings stamps back (Archive::bringingBack).
    void bringBackStamps(Archive& archive);

    /// Starts afresh when the server has begun a later period.
    void bindLevel();
    /// Moves to the current day of the period, which renews the plays.
    void checkTime();
    bool isChristmasEventShow() const { return _event.isShown(); }
    int getCurDay() const { return _saved.day; }
    /// Absent unless the server names a Christmas level that exists.
    std::optional<int> getCurrentChristmasLevel() const;

    int getPlayTime();
    /// Spends one of today's plays or, without one, diamonds.
    PlayStart startPlay();
    bool hasShared() const { return _saved.hasShared; }
    void addSharePlayTime();

    int getTotalNum() const { return _saved.totalNum; }
    /// Credits the hats of one play.
    void addTotalNum(int hats);

    MilestoneState getBellType(int bell) const;
    /// The bell is the next in order.
    bool isClaimable(int bell) const { return _saved.state + 1 == bell; }
    /// Pays the bell. False unless it is reached and the next in order.
    bool claimBonus(int bell);

    /// The deer tip has been shown.
    bool isGuided() const { return _saved.guided; }
    void guideFinish();

    /// Asks for the friends' totals; "refreshChristmasBoard" is posted when they have come.
    void getChrismasScoreBoard() { _event.askForBoard(_saved.level); }
    std::vector<PlayerInfo> getBoardInfo() const { return _event.board(); }

private:
    static constexpr int kDailyPlays = 2;

    struct Saved {
        core::Seconds startTime = -1;
        std::optional<std::int64_t> level;
        bool guided = false;
        int playTime = kDailyPlays;
        int totalNum = 0;
        int day = 1;
        int state = 0;  ///< Bells claimed.
        bool hasShared = false;

        void serialize(Archive& archive);
    };

    void addPlayTime(int plays);

    const EventContext& _context;
    CollectEvent _event;
    Saved _saved;
};

}  // namespace player
