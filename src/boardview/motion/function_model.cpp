/*
 * Plays armature movements and arranges what follows them. The playThen overload with a callback
 * is the base: chaining to a next movement and removing the node both go through it, while
 * playOnly clears the handler instead.
 */
#include "boardview/motion/function_model.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/animation/animation.h"
#include "engine/animation/animation_data.h"
#include "engine/runtime/diagnostics.h"
#include "engine/runtime/director.h"
#include "ui/services.h"

namespace boardview {
namespace {

bool hasFrameEvent(const Animation& armature, std::string_view event) {
    return std::ranges::any_of(armature.data().movements, [event](const engine::Movement& movement) {
        return std::ranges::find(movement.events, event, &engine::FrameEvent::name) != movement.events.end();
    });
}

}  // namespace

void playThen(Animation& armature, std::string_view movement, std::function<void()> done) {
    armature.play(movement);
    armature.onComplete([&armature, done = std::move(done)] {
        // Cleared before done runs, so that done can set a follow-up of its own without losing it.
        armature.onMovement({});
        done();
    });
}

void playThen(Animation& armature, std::string_view movement, std::string_view next) {
    // The name is copied into a string because the callback runs after this call has returned,
    // when the view's text may be gone.
    playThen(armature, movement, [&armature, next = std::string(next)] { armature.play(next); });
}

void playOnly(Animation& armature, std::string_view movement) {
    armature.onMovement({});
    armature.play(movement);
}

void playAndRemove(Animation& armature, std::string_view movement) {
    playThen(armature, movement, [&armature] { armature.removeFromParent(); });
}

void playOutOfStep(Animation& armature, std::string_view movement) {
    playOnly(armature, movement);
    // An unknown movement has no length to choose a moment from, so the seek is left out.
    if (const engine::Movement* data = armature.data().findMovement(movement)) {
        armature.seek(ui::services().random.real(0, data->length));
    }
}

void atFrameEvent(Animation& armature, std::string_view event, std::function<void()> heard) {
    // A missing event is only reported; the handler is set all the same.
    if (!hasFrameEvent(armature, event)) {
        engine::director().diagnostics().reportProblem(
            fmt::format("animation {} has no frame event {}", armature.name(), event));
    }
    armature.onFrameEvent([wanted = std::string(event), heard = std::move(heard)](std::string_view name) {
        if (name == wanted) heard();
    });
}

}  // namespace boardview
