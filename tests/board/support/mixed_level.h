#pragma once

#include <cstdint>
#include <memory>

#include "board/game_model.h"

namespace board::test {

/// A level made up from the seed, of any mode and size, with every kind of obstacle thrown together far more wildly
/// than a designer would.
std::unique_ptr<GameModel> makeMixedLevel(std::uint64_t seed);

}  // namespace board::test
