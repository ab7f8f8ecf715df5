#pragma once

#include <future>
#include <utility>

namespace engine {

/// Runs `work` where the frame does not wait for it, and gives its result when it is done. The one place that says
/// which thread decodes pictures, so that they can share the game's other work aside. The result's future waits for
/// the work when it goes, so no decoding outlives what it was for.
template <class Work, class... Args>
auto decodeOnTheSide(Work&& work, Args&&... args) {
    return std::async(std::launch::async, std::forward<Work>(work), std::forward<Args>(args)...);
}

}  // namespace engine
