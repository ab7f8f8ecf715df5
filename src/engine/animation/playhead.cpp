/*
 * Keeps the time within a movement and hands out what that time has passed, one cue per call.
 * After `advance`, the owner calls `takeCue` until it returns nothing.
 */
#include "engine/animation/playhead.h"

#include <utility>

#include "engine/animation/animation_data.h"
#include "engine/runtime/timing.h"

namespace engine {

// A movement without length never loops, since `takeCue` would then report one finished round
// after another without end.
Playhead::Playhead(const Movement& movement, bool loops)
    : _movement(&movement), _loops(loops && !hasReached(0, movement.length)), _running(true), _startIsDue(true) {}

void Playhead::advance(double seconds) {
    if (_running) _time += seconds;
}

std::optional<Playhead::Cue> Playhead::takeCue() {
    if (!_running) return std::nullopt;
    if (std::exchange(_startIsDue, false)) return MovementEvent::start;
    const auto& events = _movement->events;
    // Events go before the end of the round, so one that lies exactly at the end is still
    // delivered.
    if (_nextEvent < events.size() && hasReached(_time, events[_nextEvent].time)) return &events[_nextEvent++];
    if (!hasReached(_time, _movement->length)) return std::nullopt;
    if (!_loops) {
        _time = _movement->length;
        _running = false;
        return MovementEvent::complete;
    }
    // The surplus carries over. At 5 s in a movement of 2 s, successive rounds leave 3 s and then
    // 1 s, each with its own events.
    _time -= _movement->length;
    _nextEvent = 0;
    return MovementEvent::loopComplete;
}

void Playhead::seek(double seconds) {
    if (!_movement) return;
    _time = _loops ? std::fmod(std::max(seconds, 0.0), _movement->length) : seconds;
    // Skips the events before the new time; one exactly at it is still to come.
    _nextEvent = static_cast<std::size_t>(std::ranges::count_if(
        _movement->events, [&](const FrameEvent& event) { return !hasReached(event.time, _time); }));
}

float Playhead::time() const {
    return _movement ? std::clamp(static_cast<float>(_time), 0.F, _movement->length) : 0;
}

}  // namespace engine
