/*
 * Counts the stored bags by kind and turns one into hearts when it is opened. A kind with no entry
 * in the map reads as zero. Adding and using both go through addEnergyBag, which bounds the count
 * and saves; using a bag then feeds the energy, the tasks and the two reports.
 */
#include "player/profile/energy_bags.h"

#include "player/amounts.h"
#include "player/profile/energy.h"
#include "player/profile/task_info.h"
#include "player/reports/event_tracker.h"
#include "player/reports/statistics_helper.h"
#include "player/save/archive.h"
#include "player/save/save_request.h"

namespace player {

using core::ToolType;

int energyInBag(ToolType type) {
    switch (type) {
        case ToolType::energy1: return 1;
        case ToolType::energy5: return 5;
        case ToolType::energy30: return 30;
        default: return 0;
    }
}

void EnergyBags::serialize(Archive& archive) {
    const auto load = [this](const core::JsonReader& saved) {
        _bags.clear();
        // A kind that the game does not have would only make the record larger than a game can.
        constexpr Archive::Range kBags{core::toInt(ToolType::energy1), core::toInt(ToolType::energy30)};
        for (const auto& [type, bag] : numberedEntries(saved, kBags)) {
            _bags[ToolType{type}] = readCount(bag["num"], kMostHeld).value_or(0);
        }
    };
    const auto save = [this] {
        auto saved = core::Json::object();
        for (const auto& [type, count] : _bags) {
            saved.add(std::to_string(core::toInt(type)), core::Json::object({{"num", count}}));
        }
        return saved;
    };
    archive.field("energyBag", load, save);
}

int EnergyBags::getEnergyBagNum(ToolType type) const {
    const auto found = _bags.find(type);
    return found == _bags.end() ? 0 : found->second;
}

void EnergyBags::addEnergyBag(ToolType type, int count) {
    // The index operator makes a missing entry at 0, so the first bag of a kind needs no special
    // case.
    addWithin(_bags[type], count, kMostHeld);
    _context.save.saveData();
}

void EnergyBags::useEnergyBag(ToolType type) {
    addEnergyBag(type, -1);
    _context.statistics.sendItemUsed(core::toInt(type), 1);
    // During unlimited energy addHeart returns without adding, yet the bag is already spent by
    // then, so the caller has to check first. Otherwise 12 hearts and an energy30 bag make 42,
    // past kFull.
    _energy.addHeart(energyInBag(type));
    _tasks.useToolByType(type);
    _context.tracker.logEnergyUse(type, 1);
}

}  // namespace player
