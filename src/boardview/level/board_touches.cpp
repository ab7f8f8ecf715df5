/*
 * Turns touches into calls on the game controller, in board coordinates. An accepted touch closes
 * the shared gate and marks the pressed cell; letGo undoes both when a move is taken, the finger
 * lifts or the touch is cancelled.
 */
#include "boardview/level/board_touches.h"

#include "board/input/game_controller.h"
#include "boardview/view/logic_layer.h"
#include "engine/events/events.h"
#include "ui/services.h"

namespace boardview {

using engine::Touch;

core::Subscription listenToBoardTouches(Node& node, board::GameController& controller, LogicLayer& view) {
    const auto letGo = [&view] {
        view.press(std::nullopt);
        ui::services().gates.staticCommonControlOpen = true;
    };
    const auto began = [&controller, &view](const Touch& touch) {
        bool& gateIsOpen = ui::services().gates.staticCommonControlOpen;
        const board::Point point = view.toBoard(touch.location);
        // The gate is tested first: while one finger holds it closed, the controller is not told
        // of another one's start.
        if (!gateIsOpen || !controller.onTouchBegan(point)) return engine::Claim::ignore;
        gateIsOpen = false;
        view.press(board::decodePos(point));
        return engine::Claim::share;
    };
    const auto moved = [&controller, &view, letGo](const Touch& touch) {
        if (controller.onTouchMoved(view.toBoard(touch.location))) letGo();
    };
    const auto ended = [&controller, &view, letGo](const Touch& touch) {
        // Press and gate are released first, so the controller acts on the lifted finger with both
        // already reset.
        letGo();
        controller.onTouchEnded(view.toBoard(touch.location));
    };
    const auto cancelled = [&controller, letGo](const Touch&) {
        letGo();
        controller.onTouchCancelled();
    };
    return engine::events().onTouch(node, {.began = began, .moved = moved, .ended = ended, .cancelled = cancelled});
}

}  // namespace boardview
