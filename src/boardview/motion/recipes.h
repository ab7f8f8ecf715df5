#pragma once

#include <functional>

#include "boardview/vocabulary.h"

namespace boardview {

/// The motions of the board and its display. Each recipe only builds its action, fitted to the board's timing table.
/// Those that carry something to a place end by removing their node.
namespace actionModel {

// Pieces.

/// The animal that was a cloud stretches up and settles.
Action getScaleActionForChangeBall();
/// A squash and a little hop, on the spot.
Action getLandingAction();
Action getBounceBack(Vec2 offset);
Action getBalloonMoveTo(Vec2 destination);
Action getSwingAction(float seconds, float distance);
Action getCatJump(Vec2 from, Vec2 to, std::function<void()> onStart);

// Words.

Action getScoreLabelFly(float scale);
Action getMatchWordAction();
Action getReArrangeWordsAction();
Action getDeerWordAction();
Action getSimpleFadeAndScale();

// Flights.

/// Hops by `hop`, waits for `delay`, and flies.
Action flyToTarget(Vec2 hop, float delay, Vec2 destination);
/// The same for a carrot, which drops out of its exit first.
Action dropToTarget(float delay, Vec2 destination);
Action getEasterEggFlyAction(Vec2 hop, Vec2 destination);
Action getRagingOxFlyAction(Vec2 hop, float delay, Vec2 destination);
Action getBalloonAdd5Action(Vec2 hop, Vec2 destination);
Action dropMoveToFishBottleAnimation(Vec2 destination);
/// Shows a pre-level booster, and takes it to `destination`, which may be where it is.
Action getToolFlyBy(Vec2 destination);
/// These two leave their node where it arrives. A flame bends to one side or arches over.
Action getBonusEaseMoveTo(Vec2 destination);
Action getSimpleBezierAction(Vec2 from, Vec2 to, bool arches);

}  // namespace actionModel

}  // namespace boardview
