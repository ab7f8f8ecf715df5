#pragma once

namespace engine {

class RunningAction;

/// One performance of an action on one node.
class Motion {
public:
    virtual ~Motion() = default;

    /// Brings the node to how it is `time` seconds in. An ease may send the time back or beyond the end, so the last
    /// call is told that it is.
    virtual void seek(RunningAction& running, double time, bool last) = 0;
};

}  // namespace engine
