#pragma once

#include <initializer_list>

#include "engine/actions/action.h"
#include "engine/geometry/geometry.h"
#include "ui/callback.h"

/// The motions that screens share. Each recipe only builds its action, for the caller to run; `done` runs at its end.
namespace ui::actionModel {

struct ScaleStep {
    float seconds;
    float scale;
};
/// Through these scales in turn, each times `factor`.
engine::Action getScaleSteps(std::initializer_list<ScaleStep> steps, float factor = 1);

engine::Action getSimpleMoveBy(float seconds, engine::Vec2 offset, Callback done = {});

// Coming and going.
/// A popup's bounce from scale 0, in 0.55 s, and its shrinking, in 0.4 s.
engine::Action getPopInAction();
engine::Action getPopOutAction();
/// Overshoots `scale` and settles on it.
engine::Action getBumpAction(Callback done = {}, float wait = 0, float scale = 1);
engine::Action getBumpAction2(float scale = 1);
/// Swells and shrinks to nothing.
engine::Action closeScaleAction(Callback done = {}, float wait = 0, float scale = 1);
/// One screen's width to the right, and back to the left.
engine::Action getSideInAction(Callback done = {});
engine::Action getSideOutAction(Callback done = {});
engine::Action getSendTipOnEnterAction(float extraWait, Callback done);
engine::Action getSendTipCloseAction();
/// Swells while it fades to `opacity`, from 0 to 1.
engine::Action getScaleAndFade(float scale, float seconds, float opacity = 0, Callback done = {});

// On the spot.
engine::Action getRepeatRotation();
engine::Action getRotateBump(float degrees);
engine::Action getShakeAction(float degrees);
engine::Action getSlightShake();
engine::Action getSideShakeIn();
/// For the `index`th of a row of bells, which ring one after another.
engine::Action getBellShake(int index);
engine::Action getQuakeAction(float strength);
engine::Action getSqueeze(Callback done = {});
engine::Action getFallDownSqueeze(float dy, Callback done = {});

// Flights.
engine::Action getScaleAndMoveBy(float scaleSeconds, engine::Vec2 scale, float moveSeconds, engine::Vec2 offset);
engine::Action getMoveByAndFade(engine::Vec2 destination, Callback done = {});
engine::Action getBonusBezierAnimation(float seconds, engine::Vec2 from, engine::Vec2 to);
/// The `index`th of a series of hidden rewards shows, rises and removes itself.
engine::Action getBonusFlyAction(int index);
engine::Action getFadeBonusFly(int index, float wait = 0, Callback done = {});

}  // namespace ui::actionModel
