#pragma once

#include <map>

#include "core/tool_type.h"
#include "player/context.h"

namespace player {

class Archive;
class Energy;
class TaskInfo;

/// The energy in a bag of that kind: 1, 5 or 30; 0 for what is no energy bag.
int energyInBag(core::ToolType type);

/// Energy put by for later.
class EnergyBags {
public:
    EnergyBags(const Context& context, Energy& energy, TaskInfo& tasks)
        : _context(context), _energy(energy), _tasks(tasks) {}

    void reset() { _bags.clear(); }
    void serialize(Archive& archive);

    int getEnergyBagNum(core::ToolType type) const;
    void addEnergyBag(core::ToolType type, int count);
    /// Opens a bag and reports it. The caller has made sure that one is held and that energy is needed.
    void useEnergyBag(core::ToolType type);

private:
    const Context& _context;
    Energy& _energy;
    TaskInfo& _tasks;
    std::map<core::ToolType, int> _bags;
};

}  // namespace player
