#include "player/profile/boosters.h"

#include <algorithm>
#include <iterator>

#include "player/amounts.h"
#include "player/live/server_clock.h"
#include "player/save/archive.h"
#include "player/save/save_request.h"

namespace player {

using core::ToolType;

void Boosters::reset() {
    _keptEnded = 0;
    _tool = {};
    _tempTool.clear();
    _limitTool.clear();
}

void Boosters::serialize(Archive& archive) {
    // What is saved, and what a clock come back judges, is each unit as the clock reads now.
    if (!archive.isLoading()) followClock();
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
    std::vector<core::Seconds> live;
    if (const auto found = _limitTool.find(type); found != _limitTool.end()) {
        std::ranges::copy_if(found->second, std::back_inserter(live),
                             [this](core::Seconds expiry) { return !hasEnded(expiry); });
    }
    return live;
}

// A unit is a period that begins at its grant and lasts through the second of its expiry.
bool Boosters::hasEnded(core::Seconds expiry) const {
    return core::periodLeft(expiry + _steps.since() - kLimitLife, kLimitLife + 1, _context.deviceClock.now()) == 0;
}

void Boosters::followClock() {
    const core::Seconds step = _steps.take();
    if (step == 0) return;
    for (auto& [type, expiries] : _limitTool) {
        for (core::Seconds& expiry : expiries) expiry += step;
    }
}

void Boosters::pushLimitTool(ToolType type, int count) {
    followClock();
    auto& units = _limitTool[type];
    // Expired units kept for a clock that may be put back give way to new ones.
    if (units.size() + static_cast<std::size_t>(std::max(count, 0)) > std::size_t{kMostShownCount}) {
        std::erase_if(units, [this](core::Seconds expiry) { return hasEnded(expiry); });
    }
    const auto room = static_cast<int>(kMostShownCount - std::min(units.size(), std::size_t{kMostShownCount}));
    units.insert(units.end(), std::clamp(count, 0, room), _context.deviceClock.now() + kLimitLife);
    _context.save.saveData();
}

void Boosters::useLimitTool(ToolType type) {
    auto& units = _limitTool[type];
    const auto oldest = std::ranges::find_if(units, [this](core::Seconds expiry) { return !hasEnded(expiry); });
    if (oldest == units.end()) return;
    units.erase(oldest);
    _context.save.saveData();
}

// Units that the device clock reads as expired are dropped only while that clock reads true: a clock set ahead and put
// back again finds them as they were.
bool Boosters::checkLimit() {
    followClock();
    const auto isEnded = [this](core::Seconds expiry) { return hasEnded(expiry); };
    std::size_t ended = 0;
    for (const auto& [type, units] : _limitTool)
        ended += static_cast<std::size_t>(std::ranges::count_if(units, isEnded));
    const bool hasNewlyEnded = ended > _keptEnded;
    _keptEnded = ended;
    if (ended > 0 && _context.serverClock.isDeviceRight()) {
        for (auto& [type, units] : _limitTool) std::erase_if(units, isEnded);
        _keptEnded = 0;
    }
    return hasNewlyEnded;
}

}  // namespace player
