#pragma once

#include "boardview/vocabulary.h"

namespace boardview {

/// The strips of digits that the level's display writes with.
enum class Digits { moves, caption, target, eggs, score, tool };

/// A new label of `parent` that shows `number`, anchored at its centre.
engine::AtlasLabel& addNumber(Node& parent, Digits digits, int number, int z = 0);
void setNumber(engine::AtlasLabel& label, int number);

}  // namespace boardview
