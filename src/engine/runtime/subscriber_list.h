#pragma once

#include <memory>
#include <vector>

#include "core/subscription.h"

namespace engine {

/// Values, usually callbacks, that each live as long as their subscription. Either may outlive the other, and
/// subscribers may come and go while the list is walked, also in nested walks.
template <class T>
class SubscriberList {
public:
    struct Slot {
        T value;
        bool active = true;
    };

    core::Subscription add(T value) {
        if (_slots.size() == _slots.capacity()) prune();
        auto slot = std::make_shared<Slot>(Slot{std::move(value)});
        _slots.push_back(slot);
        return core::Subscription([slot] { slot->active = false; });
    }

    /// Calls `visit`, which must not throw, with each slot that was there at the start and is still active.
    template <class Visit>
    void forEach(Visit&& visit) {
        ++_walks;
        for (std::size_t i = 0, count = _slots.size(); i < count; ++i) {
            if (const std::shared_ptr<Slot> slot = _slots[i].lock(); slot && slot->active) visit(slot);
        }
        --_walks;
        prune();
    }

    bool empty() {
        prune();
        return _slots.empty();
    }

private:
    void prune() {
        if (_walks == 0) std::erase_if(_slots, [](const std::weak_ptr<Slot>& slot) { return slot.expired(); });
    }

    std::vector<std::weak_ptr<Slot>> _slots;
    int _walks = 0;
};

}  // namespace engine
