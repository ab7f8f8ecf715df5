#pragma once

#include <vector>

#include "harness/harness.h"

namespace board {
class GameModel;
}

/// What a player can make out on the screen.
namespace playtest {

/// Whether the node is one of the layers that the dimmer is there for; score strips and toasts are not.
bool isPopupOver(const engine::Node& node, const engine::Node& dimmer);
/// The popup, sliding screen or phone-side box in front of all others; null when the cover, map or level lies open.
engine::Node* frontPopup(const harness::Harness& game);
/// The running level once its board is built, and until the board is cleared away for an event's screen.
const board::GameModel* boardInView();

/// The buttons and text boxes below `root` that are in view and have their middle on the screen.
std::vector<engine::Node*> controlsIn(engine::Node& root);

/// What the screen shows, in one line for a report.
std::string describeScreen(const harness::Harness& game);
/// The name of the node's class.
std::string classOf(const engine::Node& node);

}  // namespace playtest
