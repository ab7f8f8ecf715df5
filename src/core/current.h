#pragma once

#include <cassert>

namespace core {

/// The one door to a service bundle for code that can't be handed it, which is nodes. The bundle holds a Current of
/// itself as a member: that makes it this thread's current one until it dies or another is activated. Two games can so
/// take turns in one process.
template <class T>
class Current {
public:
    explicit Current(T& instance) : _instance(&instance) { activate(); }
    ~Current() {
        if (current == _instance) current = nullptr;
    }
    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

    void activate() const { current = _instance; }

    static T& get() {
        assert(current);
        return *current;
    }
    static T* find() { return current; }

private:
    static inline thread_local T* current = nullptr;
    T* _instance;
};

}  // namespace core
