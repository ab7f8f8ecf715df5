#pragma once

#include <vector>

#include "engine/geometry/geometry.h"
#include "player/store/reward.h"

namespace ui {

/// What the reward fly-in shows.
struct FlyingRewards {
    /// Where they set off, on the screen.
    engine::Vec2 start{};
    std::vector<player::Goods> items{};
};

enum class ShopKind { diamonds, coins };
enum class LivesRequest { send, ask };

}  // namespace ui
