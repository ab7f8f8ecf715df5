/*
 * Plays a main movement and, if asked, a second one laid over it. Each tick advances both
 * playheads by the same scaled time, then hands the cues they passed to the handlers; drawing
 * builds the pose anew from the playheads' times. Handlers may start another movement or remove
 * the node, so a count of starts and a handle to the node tell the delivery when to stop.
 */
#include "engine/animation/animation.h"

#include <fmt/core.h>

#include <utility>

#include "engine/animation/animation_library.h"
#include "engine/animation/pose.h"
#include "engine/runtime/diagnostics.h"
#include "engine/runtime/director.h"

namespace engine {
namespace {

/// Stands in for a movement that is missing.
const Movement kEmptyMovement;

template <class Handler>
std::shared_ptr<const Handler> share(Handler handler) {
    // An empty handler becomes null, which is what the delivery tests. Sharing lets a handler that
    // is running outlive its own replacement.
    return handler ? std::make_shared<const Handler>(std::move(handler)) : nullptr;
}

}  // namespace

Animation::Animation(std::string_view name) : Animation(animations().find(name)) {}

Animation::Animation(std::shared_ptr<const AnimationData> data)
    : _data(data ? std::move(data) : std::make_shared<const AnimationData>()), _pose(std::make_unique<Pose>()) {
    setContentSize(_data->size);
    setAnchor(anchor::kCenter);
    scheduleUpdate();
}

Animation::~Animation() = default;

void Animation::play(std::string_view movement, std::optional<bool> loop) {
    _main = start(_data->findMovement(movement), loop, movement);
    // A new main movement also ends the one that was laid over the old.
    _over = {};
}

void Animation::play(int index, std::optional<bool> loop) {
    // An index out of range, negative ones included, is treated like an unknown name: reported,
    // with the empty movement played instead.
    const bool exists = index >= 0 && index < std::ssize(_data->movements);
    _main = start(exists ? &_data->movements[static_cast<std::size_t>(index)] : nullptr, loop, std::to_string(index));
    _over = {};
}

void Animation::playOver(std::string_view movement, std::optional<bool> loop) {
    _over = start(_data->findMovement(movement), loop, movement);
}

Playhead Animation::start(const Movement* movement, std::optional<bool> loop, std::string_view asked) {
    // Counted even when the movement is missing, as the playhead is replaced in that case too.
    ++_plays;
    if (movement) return {*movement, loop.value_or(movement->loops)};
    director().diagnostics().reportProblem(fmt::format("missing movement \"{}\" of animation \"{}\"", asked, name()));
    return {kEmptyMovement, false};
}

void Animation::stop() {
    _main.stop();
    _over.stop();
}

void Animation::onMovement(MovementHandler handler) {
    _movementHandler = share(std::move(handler));
}

void Animation::onComplete(std::function<void()> handler) {
    // Wrapped in the lambda below, an empty function would pass for a handler and throw when
    // called. Both setters fill the same slot, so the later one replaces the earlier.
    if (!handler) return onMovement({});
    onMovement([handler = std::move(handler)](MovementEvent event, std::string_view) {
        if (event == MovementEvent::complete) handler();
    });
}

void Animation::onFrameEvent(FrameEventHandler handler) {
    _frameEventHandler = share(std::move(handler));
}

const std::string& Animation::name() const {
    return _data->name;
}

bool Animation::hasMovement(std::string_view movement) const {
    return _data->findMovement(movement) != nullptr;
}

std::string_view Animation::movement() const {
    // There is no movement before the first play.
    return _main.movement() ? _main.movement()->name : std::string_view();
}

void Animation::update(float seconds) {
    _main.advance(seconds * _speed);
    _over.advance(seconds * _speed);
    // After a false result the node may be destroyed, so nothing of it may be used here any more.
    if (deliverCues(_main)) deliverCues(_over);
}

/// False once a handler has started something else or taken the node off the stage; the node may be gone by then.
bool Animation::deliverCues(Playhead& playhead) {
    const unsigned plays = _plays;
    while (const auto cue = playhead.takeCue()) {
        // These keep what the handler is made of and is given, whatever it does to the node.
        const Handle<Animation> self(this);
        const auto data = _data;
        if (const auto* event = std::get_if<MovementEvent>(&*cue)) {
            if (const auto handler = _movementHandler) (*handler)(*event, playhead.movement()->name);
        } else if (const auto handler = _frameEventHandler) {
            (*handler)(std::get<const FrameEvent*>(*cue)->name);
        }
        // The handle is tested first, because the other two conditions read the node. A changed
        // count means that a playhead was replaced, and its remaining cues belong to a movement no
        // longer playing.
        if (!self || !isOnStage() || _plays != plays) return false;
    }
    return true;
}

void Animation::draw(DrawList& list, const DrawState& state) {
    // Order matters: the rest pose clears what the last drawing left, then the main movement is
    // applied, and the other on top of it.
    _pose->rest(*_data);
    for (const Playhead* playhead : {&_main, &_over}) {
        if (playhead->movement()) _pose->apply(*_data, *playhead->movement(), playhead->time());
    }
    DrawState centered = state;
    // Moves the origin to the middle of the content, through the node's transform, so the pose is
    // drawn around the centre.
    centered.transform.origin = state.transform.apply(contentSize().center());
    _pose->draw(*_data, list, centered);
}

}  // namespace engine
