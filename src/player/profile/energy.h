#pragma once

#include <string>

#include "core/clock.h"
#include "core/json.h"
#include "player/amounts.h"
#include "player/context.h"
#include "player/live/server_clock.h"

namespace player {

class Archive;

/// The lives that levels cost, their regeneration, and periods of unlimited energy. All on the device clock.
class Energy {
public:
    /// Regeneration stops here; bags and gifts go beyond it.
    static constexpr int kFull = 30;
    static constexpr int kLevelCost = 5;
    static constexpr core::Seconds kRegeneration = 360;
    /// What a purchase or a reward of unlimited energy is worth.
    static constexpr core::Seconds kUnlimitUnit = 2 * core::kHour;
    /// The longest that a reward or a purchase, asked for, may bring the period to: as many units as a badge shows of
    /// any booster. What would pass it is refused before anything is paid.
    static constexpr core::Seconds kLongestAsked = kMostShownCount * kUnlimitUnit;
    /// The store holds one open purchase of each product at a time, and a purchase brings at most two units (its own
    /// and the server's offer), so this is the most that purchases answered after the period has reached
    /// kLongestAsked can add to it. Each was allowed while the period still had room for it, and is paid for.
    static constexpr int kProductsOnSale = 20;
    static constexpr int kMostUnitsOfAPurchase = 2;
    /// The longest period of unlimited energy that a game holds, which its save and the cloud copy are read to: all
    /// that asking allows, and every purchase that can be in flight at once answered late on top of it.
    static constexpr core::Seconds kLongestUnlimit =
        kLongestAsked + kProductsOnSale * kMostUnitsOfAPurchase * kUnlimitUnit;

    explicit Energy(const Context& context)
        : _context(context), _steps(context.deviceClock, ServerClock::kDriftMargin) {}

    void reset() { _saved = {}; }
    void serialize(Archive& archive);
    /// Takes over the unlimited period of a record that still has the flag `isUnlimit`.
    void checkUnlimitInfo(const core::JsonReader& user);

    int getHeart() const { return _saved.heart; }
    bool isHeartFull() const { return _saved.heart >= kFull; }
    /// Pays for a level, which is free during unlimited energy. False, and no change, when energy is short.
    bool costEnergy();
    /// Does nothing during unlimited energy.
    void addHeart(int amount);
    /// Adds what has regenerated, refreshes the map's counters and marks the save.
    void refreshData();

    /// The countdown beside the counter: the rest of the unlimited period, or the time to the next point; empty at
    /// full energy. Credits a point that has become due.
    std::string getTime();
    /// The time until energy is full; 0 when it is full or unlimited.
    core::Seconds getMaxHeartDeltaTime() const;

    /// A period runs: by the device clock, one that reads before the period began was put back, and the period is
    /// whole.
    bool isUnlimit() const;
    /// Lengthens the running period of unlimited energy, or starts one, up to kLongestUnlimit from now. Whoever asks
    /// for it has checked unlimitRoom first; a purchase that the store answers late comes without asking and is kept.
    void setUnlimit(core::Seconds duration);
    /// How many more units of unlimited energy the running period can take before it would pass kLongestAsked; 0 past
    /// it, where late purchases have brought it.
    int unlimitRoom() const;

private:
    struct Saved {
        int heart = kFull;
        core::Seconds timeStamp = -1;  ///< Regeneration counts from here.
        core::Seconds unlimitTimeStamp = -1;
        core::Seconds unlimitDuration = 0;  ///< At most kLongestUnlimit.
    };

    core::Seconds untilNextPoint() const;
    core::Seconds unlimitLeft() const;
    /// Moves the period's start by what the device clock has been set since the last step taken.
    void followClock();

    const Context& _context;
    Saved _saved;
    core::WallSteps _steps;
    /// The counters last showed a running period. Not saved.
    bool _wasUnlimit = false;
};

}  // namespace player
