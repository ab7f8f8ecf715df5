#pragma once

#include <span>

#include "board/level/level_config.h"
#include "engine/scene/node.h"

namespace core {
class Random;
}

namespace screens {

/// A picture story that teaches one rule. The cross piece has two, for its two shapes.
enum class TipKind { cabbage, bubble, linePiece, crossPieceT, crossPieceL, colourBomb };

/// One about a cabbage or bubble target if the level has any, or else one about a special piece.
TipKind chooseTip(std::span<const board::Target> targets, core::Random& random);

/// Clouds with a piece in each, and arrows between them, around the middle of `story`; about 580 points wide and 520
/// high.
void addTipStory(engine::Node& story, TipKind kind);

}  // namespace screens
