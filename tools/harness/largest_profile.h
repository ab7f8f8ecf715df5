#pragma once

#include <string>
#include <vector>

#include "core/json.h"
#include "harness/harness.h"

namespace harness {

/// Plays the game's profile a long way, with something in each of its lists.
void playLong(Harness& game);

/// The largest profile that the game reads, found by growing the one that it holds, not from a list of its fields:
/// every list gets a crowd of items, every object a crowd of numbered members, and every text the most of the dearest
/// characters that its reader takes. Each pass restarts the game on a save file of the grown record, until it keeps no
/// more.
struct LargestProfile {
    /// The grown record, as the last save file held it.
    std::string grown;
    /// What the game kept of it.
    core::JsonReader kept;
    /// The places of lists and objects that the played profile left empty and that have no sample.
    std::vector<std::string> unsampled;
    /// Whether the game stopped keeping more within the passes.
    bool settled = false;
};
LargestProfile growLargestProfile(Harness& game);

/// Starts the game again on a save file that holds `user`, and gives back what it keeps of it.
core::JsonReader restartOn(Harness& game, const std::string& user);

/// Items of each list: more than any list that a game can hold. The grown record must also fit the save file that the
/// game reads.
inline constexpr std::size_t kCrowd = 3'500;
/// Numbered members added to each object: more than the kinds, levels or entries of any map that a game can hold.
inline constexpr std::size_t kCrowdedMap = 1'000;
/// The longest text that a crowd is tried at.
inline constexpr std::size_t kLongestTriedText = 10'000;

}  // namespace harness
