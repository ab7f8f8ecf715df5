#pragma once

#include <memory>
#include <type_traits>

namespace engine {

/// A weak reference to a node. It turns null when the node, or an ancestor, is removed for good or destroyed;
/// detaching and re-parenting leave it valid.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T& node) : Handle(&node) {}
    Handle(T* node) : _node(node), _alive(node ? node->aliveFlag() : nullptr) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) : Handle(other.get()) {}

    T* get() const { return _alive && *_alive ? _node : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }

private:
    T* _node = nullptr;
    std::shared_ptr<const bool> _alive;
};

}  // namespace engine
