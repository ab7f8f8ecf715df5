#pragma once

#include <memory>

#include "board/grid/piece.h"
#include "engine/graphics/color.h"

namespace boardview {

class BaseNode;
struct BoardLayers;

namespace baseNodeManager {

/// A node that shows the piece as it is now; null for what is not drawn, such as a hole.
std::unique_ptr<BaseNode> getBaseNodeByType(const board::Piece& piece, const BoardLayers& layers);

/// The colour of an animal's scores and bursts; one green for every other kind.
engine::Color getColorByType(core::Obs type);

}  // namespace baseNodeManager

}  // namespace boardview
