#pragma once

#include <array>
#include <deque>
#include <functional>

#include "frame/resource/resource_config.h"

namespace frame {

/// The kinds of resources, in the order in which a list is loaded.
enum class ResType { IMAGE, PLIST, AUDIO, SPINE };

/// Works through one resource list, a few entries a frame.
class ResourceAsyncLoadTask {
public:
    /// The most entries of each kind in one frame.
    static constexpr int LOAD_NUM_PER_FRAME = 3;

    using Loader = std::function<void(ResType type, const std::string& id)>;

    ResourceAsyncLoadTask(const ResourceConfig& config, Loader load, std::function<void()> onFinished);

    /// One frame's work. A kind that runs out lets the next begin in the same frame.
    void update();
    /// Ends the task without calling its handler.
    void cancelTask() { _hasFinished = true; }
    bool hasTaskFinished() const { return _hasFinished; }

private:
    struct Phase {
        ResType type;
        std::deque<std::string> toLoad;
    };

    std::array<Phase, 4> _phases;
    Loader _load;
    std::function<void()> _loadFinishedHandler;
    bool _hasFinished = false;
};

}  // namespace frame
