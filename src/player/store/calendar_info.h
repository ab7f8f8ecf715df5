#pragma once

#include <array>
#include <optional>

#include "core/clock.h"
#include "core/json.h"
#include "player/context.h"
#include "player/store/reward.h"

namespace player {

class Archive;
class ToolModel;

/// The calendar pass: bought once, it holds a gift for each of thirty days. A day without a claim is lost.
class CalendarInfo {
public:
    static constexpr int kDays = 30;

    /// The gift of a day, 1 to 30.
    static Goods getConfig(int day);

    CalendarInfo(const Context& context, ToolModel& toolModel) : _context(context), _toolModel(toolModel) {}

    void initWithInfo(const core::JsonReader& saved);
    core::Json getData() const;

    bool hasBuy() const { return _saved.hasBuy; }
    /// The pass counts from the local midnight that began today.
    void setBuy();

    /// The day index, 0 on the day of purchase; kDays once the pass is over. It never falls behind the last claim.
    int getCurDay() const;
    bool hasClaimed(int dayIndex) const;
    /// The pass is bought and today's gift waits.
    bool isClaimable() const;
    /// Pays today's gift. False unless isClaimable().
    bool claim();

    /// Not bought: the server's window is open. Bought: the pass still has a gift to give.
    bool isCalendarShow() const;
    /// Of the pass, or, while it is not bought, of the server's window.
    core::Seconds getRemainTime() const;

    /// Walks the saved fields with an archive that brings stamps back (Archive::bringingBack): a pass dated ahead is
    /// bought today, with its claimed days behind it.
    void bringBackStamps(Archive& archive);

private:
    struct Saved {
        bool hasBuy = false;
        std::array<int, kDays> state{};  ///< 1 for a claimed day.
        int curDay = 0;                  ///< The index of the last claim.
        std::optional<core::Seconds> buyTime;
        bool datedAhead = false;  ///< Not saved: the buy time lay ahead of the clock when it was read.

        void serialize(Archive& archive);
    };

    void redateFromLastClaim();
    core::Seconds startOfToday() const;
    /// The buy time by which today follows the last claim.
    core::Seconds datedFromLastClaim() const;

    const Context& _context;
    ToolModel& _toolModel;
    Saved _saved;
};

}  // namespace player
