#include "player/profile/boosters.h"

#include <algorithm>

#include "player/amounts.h"
#include "player/save/archive.h"
#include "player/save/save_request.h"

namespace player {

using core::ToolType;

void Boosters::reset() {
    _tool = {};
    _tempTool.clear();
    _limitTool.clear();
}

void Boosters::serialize(Archive& archive) {
    archive.field(
        "tool", [this](const auto& saved) { loadStock(saved); },
        [this] {
            return core::Json::object({{"num", kStockKinds}, {"data", core::Json::listOf(_tool)}});
        });
    archive.field(
        "limitTool", StampClock::device, [this](const auto& saved, auto now) { loadLimitTools(saved, now); },
        [this] { return savedLimitTools(); }, [this](core::Seconds now) { return bringBackLimitTools(now); });
}

void Boosters::loadStock(const core::JsonReader& saved) {
    if (saved["num"].integer() == 0 || !saved["data"].isList()) return;
    for (std::size_t i = 0; i < _tool.size(); ++i) {
        _tool[i] = readCount(saved["data"].at(i), kMostHeld).value_or(0);
    }
}

// A unit lasts kLimitLife from its grant, and one granted ahead of the clock counts as granted now.
void Boosters::loadLimitTools(const core::JsonReader& saved, std::optional<core::Seconds> now) {
    _limitTool.clear();
    constexpr auto kMostUnits = static_cast<std::size_t>(kMostShownCount);
    // Only boosters expire: another kind would only make the record larger than a game can.
    constexpr Archive::Range kBoosters{core::toInt(ToolType::rearrange), core::toInt(ToolType::moveadd5)};
    for (const auto& [type, units] : numberedEntries(saved, kBoosters)) {
        auto expiries = readList<core::Seconds>(units, readStamp, kMostUnits);
        if (!expiries.empty()) _limitTool[ToolType{type}] = std::move(expiries);
    }
    if (now) bringBackLimitTools(*now);
}

bool Boosters::bringBackLimitTools(core::Seconds now) {
    bool wasAhead = false;
    for (auto& [type, expiries] : _limitTool) {
        for (core::Seconds& expiry : expiries) {
            wasAhead = wasAhead || expiry > now + kLimitLife;
            expiry = std::min(expiry, now + kLimitLife);
        }
    }
    return wasAhead;
}

core::Json Boosters::savedLimitTools() const {
    auto saved = core::Json::object();
    for (const auto& [type, units] : _limitTool)
        saved.add(std::to_string(core::toInt(type)), core::Json::listOf(units));
    return saved;
}

int Boosters::getTool(ToolType type) const {
    return isStocked(type) ? _tool[core::toInt(type) - 1] : 0;
}

void Boosters::addTool(ToolType type, int count) {
    if (!isStocked(type)) return;
    addWithin(_tool[core::toInt(type) - 1], count, kMostHeld);
    _context.save.saveData();
}

int Boosters::getTempToolNum(ToolType type) const {
    const auto found = _tempTool.find(type);
    return found == _tempTool.end() ? 0 : found->second;
}

std::vector<core::Seconds> Boosters::getLimitTool(ToolType type) const {
    const auto found = _limitTool.find(type);
    return found == _limitTool.end() ? std::vector<core::Seconds>{} : found->second;
}

void Boosters::pushLimitTool(ToolType type, int count) {
    auto& units = _limitTool[type];
    const auto room = static_cast<int>(kMostShownCount - std::min(units.size(), std::size_t{kMostShownCount}));
    units.insert(units.end(), std::clamp(count, 0, room), _context.deviceClock.now() + kLimitLife);
    _context.save.saveData();
}

void Boosters::useLimitTool(ToolType type) {
    if (getLimitToolNum(type) == 0) return;
    auto& units = _limitTool[type];
    units.erase(units.begin());
    _context.save.saveData();
}

bool Boosters::checkLimit() {
    const auto isExpired = [now = _context.deviceClock.now()](core::Seconds expiry) { return expiry < now; };
    std::size_t dropped = 0;
    for (auto& [type, units] : _limitTool) dropped += std::erase_if(units, isExpired);
    return dropped > 0;
}

}  // namespace player
