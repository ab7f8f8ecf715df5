#pragma once

#include "player/store/reward.h"
#include "ui/kit/text.h"

namespace screens {

/// "Reward", the picture of the goods and their amount, in a line that is aligned as `look` says.
engine::Node& addRewardLine(engine::Node& parent, engine::Vec2 at, player::Goods goods, const ui::TextLook& look);

}  // namespace screens
