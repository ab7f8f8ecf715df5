#pragma once

#include <functional>
#include <string_view>

#include "boardview/vocabulary.h"

namespace boardview {

/// Plays `movement`, and calls `done` once when it completes. It replaces whatever was to follow an earlier movement.
void playThen(Animation& armature, std::string_view movement, std::function<void()> done);
/// Plays `movement`, and then `next`.
void playThen(Animation& armature, std::string_view movement, std::string_view next);
/// Plays `movement` with nothing to follow it.
void playOnly(Animation& armature, std::string_view movement);
/// Plays `movement`, and then removes the node.
void playAndRemove(Animation& armature, std::string_view movement);
/// Plays a loop from a random moment, so that neighbours do not move in step.
void playOutOfStep(Animation& armature, std::string_view movement);

/// Sets the one handler of frame events to call `heard` at `event`. An event that no movement has is reported.
void atFrameEvent(Animation& armature, std::string_view event, std::function<void()> heard);

}  // namespace boardview
