#pragma once

#include "core/json.h"

namespace bench {

/// Plays each scene `rounds` times with the real renderer. The figures of all frames together stand at the top of the
/// answer, and those of each scene under its name. Throws if the game reports an error.
core::Json measureGame(int rounds);
/// Taps Play on the cover, and measures the frames until the map has come to rest.
core::Json measureMapEntry();
/// The start, the first map entry, a level's opening and a hostile poster, each drawn as in the window.
core::Json measurePictures();
/// The friends' longest lists and the inbox answered whole, on a crowded map, as the whole benchmark ends.
core::Json measureFriendListsOnly();

}  // namespace bench
