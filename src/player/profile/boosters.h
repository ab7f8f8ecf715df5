#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "core/clock.h"
#include "core/json.h"
#include "core/tool_type.h"
#include "player/context.h"
#include "player/live/server_clock.h"

namespace player {

class Archive;

/// The boosters in stock, those taken for the next level, and those that expire.
class Boosters {
public:
    static constexpr core::Seconds kLimitLife = core::kDay;

    explicit Boosters(const Context& context)
        : _context(context), _steps(context.deviceClock, ServerClock::kDriftMargin) {}

    void reset();
    void serialize(Archive& archive);

    int getTool(core::ToolType type) const;
    /// A negative count takes away.
    void addTool(core::ToolType type, int count);

    /// The boosters chosen on the start popup. They are never saved.
    int getTempToolNum(core::ToolType type) const;
    void addTempTool(core::ToolType type, int count) { _tempTool[type] += count; }

    /// When each time-limited unit that has not expired expires on the device clock, oldest first. One that reads as
    /// granted ahead of the clock was granted before the clock was put back, and has its whole life.
    std::vector<core::Seconds> getLimitTool(core::ToolType type) const;
    int getLimitToolNum(core::ToolType type) const { return static_cast<int>(getLimitTool(type).size()); }
    void pushLimitTool(core::ToolType type, int count = 1);
    /// Spends the oldest unit that has not expired, if there is one.
    void useLimitTool(core::ToolType type);
    /// Says whether units have expired since it was last asked, and drops the expired ones once the device clock is
    /// known to read true.
    bool checkLimit();

private:
    static constexpr int kStockKinds = 6;

    static bool isStocked(core::ToolType type) {
        return type >= core::ToolType{1} && type <= core::ToolType{kStockKinds};
    }

    void loadStock(const core::JsonReader& saved);
    void loadLimitTools(const core::JsonReader& saved, std::optional<core::Seconds> now);
    /// Says whether any unit was granted ahead of `now`.
    bool bringBackLimitTools(core::Seconds now);
    core::Json savedLimitTools() const;
    bool hasEnded(core::Seconds expiry) const;
    /// Moves every unit's expiry by what the device clock has been set since the last step taken.
    void followClock();

    const Context& _context;
    core::WallSteps _steps;
    std::array<int, kStockKinds> _tool{};
    std::map<core::ToolType, int> _tempTool;
    std::map<core::ToolType, std::vector<core::Seconds>> _limitTool;
    /// Expired units that are kept because the device clock may be wrong. Not saved.
    std::size_t _keptEnded = 0;
};

}  // namespace player
