#pragma once

#include <optional>
#include <string_view>

#include "core/obs_collection.h"

namespace board {

/// What a level file calls a kind, and where a grid puts it.
struct LevelWord {
    enum class Layer { piece, ground, notPlaceable };

    std::string_view word;
    core::Obs type;
    Layer layer;
    /// The count of a mark that gives none.
    int count;
};

std::optional<LevelWord> findLevelWord(std::string_view word);
/// The word for a kind; "?" for one that no level may hold.
std::string_view levelWordOf(core::Obs type);

}  // namespace board
