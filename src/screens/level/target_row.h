#pragma once

#include <span>

#include "board/level/level_config.h"
#include "engine/scene/node.h"

namespace screens {

/// The icon of a kind of target, `side` across.
engine::Node& addTargetIcon(engine::Node& parent, engine::Vec2 at, core::Obs kind, float side);

/// A level's targets side by side, each with the amount asked, shrunk to at most `width`. Fish have no amount.
void addTargetRow(engine::Node& parent, engine::Vec2 at, std::span<const board::Target> targets, float width);

}  // namespace screens
