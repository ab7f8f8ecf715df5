#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/geometry/geometry.h"
#include "engine/graphics/color.h"

namespace screens {

inline constexpr engine::Size kPageSize{1152, 1704};
inline constexpr int kDesignCount = 8;
inline constexpr int kMaxPageStars = 45;

/// The z-orders within a page.
namespace pageZ {
inline constexpr int kWaves = -1;
inline constexpr int kLand = 0;
inline constexpr int kAnimals = 9;
inline constexpr int kButtons = 10;
inline constexpr int kDoors = 100;
inline constexpr int kFriends = 101;
inline constexpr int kPlayer = 102;
}  // namespace pageZ

struct MapAnimal {
    std::string_view animation;
    engine::Vec2 position;
    /// Keeps the animals of a page out of step.
    int headStartFrames = 0;
    bool isMirrored = false;
};

/// One of the islands that the pages take turns to show. Places are measured from the page's lower left corner.
struct MapDesign {
    /// From 1; it also names the file of the buttons' positions.
    int number;
    /// Upper left, upper right, lower left, lower right.
    std::array<std::string_view, 4> quarters;
    engine::Color sea;
    engine::Vec2 entranceDoor;
    engine::Vec2 exitDoor;
    std::span<const MapAnimal> animals{};
    std::span<const engine::Vec2> clouds{};
    int cloudZ = 0;
};

const MapDesign& designOf(int page);

}  // namespace screens
