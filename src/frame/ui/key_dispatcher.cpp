/*
 * Offers the back key to the registered observers, newest first, and stops at the first that
 * returns true. Each registration has a number that is the map's key, and ending its subscription
 * erases that number.
 */
#include "frame/ui/key_dispatcher.h"

#include <algorithm>
#include <typeinfo>

#include "core/log.h"
#include "core/type_name.h"
#include "engine/events/events.h"

namespace frame {

KeyDispatcher::KeyDispatcher(engine::Events& events)
    : _keyboardListener(events.onBack([this] { handlerKeypadEvent(); })) {
    core::logLine("KeyDispatcher:init");
}

KeyDispatcher::~KeyDispatcher() {
    core::logLine("KeyDispatcher:finalized");
}

core::Subscription KeyDispatcher::registerKeyBack(KeyBackObserver& observer) {
    if (std::ranges::any_of(_dispatchList, [&observer](const auto& item) { return item.second == &observer; }))
        return {};
    // Numbers are not reused. An observer with place 3 that leaves and returns becomes, say, 5,
    // and the late end of an old subscription can't remove the new entry.
    const std::uint64_t place = ++_registrations;
    _dispatchList.emplace(place, &observer);
    return core::Subscription(_lifetime.guard([this, place] { _dispatchList.erase(place); }));
}

void KeyDispatcher::handlerKeypadEvent() {
    // A handler may add and remove observers: new ones wait for the next key, and removed ones are not asked.
    const auto snapshot = _dispatchList;
    for (const auto& [place, observer] : snapshot) {
        if (!_dispatchList.contains(place)) continue;
        core::log("KeyDispatcher:handlerKeypadEvent exe {}", core::className(typeid(*observer)));
        if (observer->onKeyBackClicked()) return;
    }
}

}  // namespace frame
