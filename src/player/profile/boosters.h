#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "core/clock.h"
#include "core/json.h"
#include "core/tool_type.h"
#include "player/context.h"

namespace player {

class Archive;

/// The boosters in stock, those taken for the next level, and those that expire.
class Boosters {
public:
    static constexpr core::Seconds kLimitLife = core::kDay;

    explicit Boosters(const Context& context) : _context(context) {}

    void reset();
    void serialize(Archive& archive);

    int getTool(core::ToolType type) const;
    /// A negative count takes away.
    void addTool(core::ToolType type, int count);

    /// The boosters chosen on the start popup. They are never saved.
    int getTempToolNum(core::ToolType type) const;
    void addTempTool(core::ToolType type, int count) { _tempTool[type] += count; }

    /// When each time-limited unit expires on the device clock, oldest first.
    std::vector<core::Seconds> getLimitTool(core::ToolType type) const;
    int getLimitToolNum(core::ToolType type) const { return static_cast<int>(getLimitTool(type).size()); }
    void pushLimitTool(core::ToolType type, int count = 1);
    /// Spends the oldest unit, if there is one.
    void useLimitTool(core::ToolType type);
    /// Drops the expired units, and says whether there were any. Nothing else does: call it before counting.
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

    const Context& _context;
    std::array<int, kStockKinds> _tool{};
    std::map<core::ToolType, int> _tempTool;
    std::map<core::ToolType, std::vector<core::Seconds>> _limitTool;
};

}  // namespace player
