#pragma once

#include <cstdint>
#include <optional>
#include <string>

/// Ways to see that a game is sound, for tests and tools.
namespace board {

struct Board;

/// A digest of all that a player could see, and of the state of chance.
std::uint64_t checksumOf(const Board& board);
/// What is wrong with the board, if anything.
std::optional<std::string> findBrokenInvariant(const Board& board);

}  // namespace board
