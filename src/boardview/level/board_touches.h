#pragma once

#include "core/subscription.h"

namespace board {
class GameController;
}
namespace engine {
class Node;
}

namespace boardview {

class LogicLayer;

/// Hands the touches that reach `node` to the controller. A finger on the board holds the one-button gate.
core::Subscription listenToBoardTouches(engine::Node& node, board::GameController& controller, LogicLayer& view);

}  // namespace boardview
