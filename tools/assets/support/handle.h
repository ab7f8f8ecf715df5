#pragma once

#include <memory>

namespace assets {

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

/// Owns an object of a C library, which `release` frees.
template <class Object, auto release>
using Handle = std::unique_ptr<Object, Releaser<release>>;

}  // namespace assets
