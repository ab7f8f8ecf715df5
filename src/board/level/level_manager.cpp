/*
 * Looks a level number up in a fixed list of hard levels.
 */
#include "board/level/level_manager.h"

#include <algorithm>

namespace board {

bool isDifficultLevel(int level) {
    // Must stay in ascending order, because binary_search relies on it; a number added out of
    // place could hide others.
    static constexpr int kHardLevels[] = {
        37,  51,  69,  85,  95,  104, 110, 115, 120, 129, 137, 145, 153, 159, 164, 169, 177, 184, 188, 198,
        204, 209, 215, 220, 225, 231, 235, 242, 249, 253, 257, 262, 267, 275, 279, 286, 289, 293, 302, 304,
        308, 315, 319, 328, 333, 342, 344, 347, 353, 357, 363, 371, 377, 383, 388, 394, 401, 404, 409, 416,
        420, 428, 435, 440, 444, 452, 454, 460, 466, 471, 475, 484, 488, 494, 500, 504, 508};
    return std::ranges::binary_search(kHardLevels, level);
}

}  // namespace board
