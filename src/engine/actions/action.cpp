/*
 * Holds an action's length and starter; without a starter, a motion that does nothing is
 * performed.
 */
#include "engine/actions/action.h"

#include <algorithm>

#include "engine/actions/motion.h"

namespace engine {
namespace {

class Stillness : public Motion {
    void seek(RunningAction&, double, bool) override {}
};

}  // namespace

// Copies of an action share one starter, and a negative length becomes 0.
Action::Action(double seconds, Starter starter)
    : _duration(std::max(0.0, seconds)),
      _starter(starter ? std::make_shared<const Starter>(std::move(starter)) : nullptr) {}

std::unique_ptr<Motion> Action::start(Node& node) const {
    if (!_starter) return std::make_unique<Stillness>();
    return (*_starter)(node);
}

}  // namespace engine
