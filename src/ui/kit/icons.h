#pragma once

#include <string>
#include <string_view>

#include "core/clock.h"
#include "core/tool_type.h"
#include "player/store/reward.h"
#include "ui/kit/text.h"

namespace engine {
class Sprite;
}

namespace ui {

/// The picture of a booster, an energy bag or a currency; a padlock for what is locked.
std::string_view pictureOf(core::ToolType type);
std::string_view pictureOf(player::RewardName name);
/// Numbered from 1 to 10; any other number gives the first.
std::string_view avatarPicture(int number);

/// An icon with a text to its right, which stay centred together. The icon is a little higher than the letters.
class IconCount : public engine::Node {
public:
    IconCount(std::string_view picture, std::string_view words, const TextLook& look);

    void setText(std::string_view words);
    engine::Sprite& icon() const { return _icon; }

private:
    engine::Sprite& _icon;
    MyLabel& _label;
};

IconCount& addIconCount(engine::Node& parent, engine::Vec2 at, std::string_view picture, std::string_view words,
                        const TextLook& look = kOutlined);
/// A dark plate with a currency and an amount.
engine::Node& addPrice(engine::Node& parent, engine::Vec2 at, player::Goods price, engine::Size size = {124, 38});

/// A reward in a bubble `side` wide, with its count at the bottom (none for 0) and a clock on what expires.
engine::Node& addReward(engine::Node& parent, engine::Vec2 at, player::Reward reward, float side = 88);
engine::Node& addReward(engine::Node& parent, engine::Vec2 at, player::Goods goods, float side = 88);
/// Energy without limit for `period`, as addReward draws a reward of energy.
engine::Node& addUnlimitedEnergy(engine::Node& parent, engine::Vec2 at, core::Seconds period, float side = 88);
/// The bubble of addReward without the count, for a screen that writes the count elsewhere.
engine::Node& addRewardBubble(engine::Node& parent, engine::Vec2 at, player::RewardName name, float side = 88);
/// A reward's count as addReward writes it: "×3", "500", "2 h"; empty for none.
std::string rewardCountText(player::Reward reward);
/// Rewards side by side with plus signs between them, shrunk to at most `width`.
engine::Node& addRewardRow(engine::Node& parent, engine::Vec2 at, const player::Rewards& rewards, float width,
                           float side = 88);

/// Rays that turn for ever, `side` across. Add them before what they shine behind.
engine::Sprite& addGlow(engine::Node& parent, engine::Vec2 at, float side);
/// A plate with a clock and the time that `remaining` answers.
engine::Node& addCountdown(engine::Node& parent, engine::Vec2 at, std::function<core::Seconds()> remaining,
                           engine::Size size = {210, 40}, CountdownForm form = CountdownForm::clock);

}  // namespace ui
