#pragma once

#include <cstddef>
#include <optional>
#include <variant>

namespace engine {

struct FrameEvent;
struct Movement;

enum class MovementEvent { start, complete, loopComplete };

/// A place in a movement. Time is added in one call and the things that it passed are then taken one by one, so that
/// whoever is told of one may start something else before the next.
class Playhead {
public:
    using Cue = std::variant<MovementEvent, const FrameEvent*>;

    Playhead() = default;
    Playhead(const Movement& movement, bool loops);

    void advance(double seconds);
    /// The next thing passed, in order of time.
    std::optional<Cue> takeCue();
    /// Jumps, without the frame events on the way.
    void seek(double seconds);
    void stop() { _running = false; }

    /// Null until something is played.
    const Movement* movement() const { return _movement; }
    float time() const;
    bool isRunning() const { return _running; }

private:
    const Movement* _movement = nullptr;
    double _time = 0;
    std::size_t _nextEvent = 0;
    bool _loops = false;
    bool _running = false;
    bool _startIsDue = false;
};

}  // namespace engine
