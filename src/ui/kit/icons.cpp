/*
 * Draws goods, rewards, prices and countdowns as pictures with lettering. Goods are first turned
 * into rewards, and a reward is drawn as a bubble, into which its count is then written; pictureOf
 * picks the image for both rewards and prices. The bubble's contents are laid out for one fixed
 * size and scaled together, while rows and plates shrink what is too wide for them.
 */
#include "ui/kit/icons.h"

#include <array>

#include "engine/scene/sprite.h"
#include "player/profile/energy.h"
#include "res/ui.h"
#include "ui/kit/placing.h"
#include "ui/motion/action_model.h"

namespace ui {
namespace {

using core::ToolType;
using player::RewardName;

/// As shares of the font size.
constexpr float kIconSide = 1.35F;
constexpr float kIconGap = 0.1F;
/// A reward is drawn in a bubble of this size, and then scaled.
constexpr float kBubbleSide = 96;
constexpr float kRewardSide = 64;
constexpr engine::Vec2 kRewardPlace{0, 3};
// This place and the next are in the bubble's own units, so they scale with it: at a side of 88
// the count stands about 37 below the middle, not 40.
constexpr engine::Vec2 kCountPlace{0, -40};
constexpr engine::Vec2 kLimitPlace{-32, 32};
constexpr float kLimitSide = 32;
/// The size of the lettering on a plate, as a share of its height.
constexpr float kPlateText = 0.58F;
/// Exactly one day still reads as 24 hours.
constexpr core::Seconds kDaysFrom = core::kDay + 1;

/// The whole hours of a period of unlimited energy: "2 h".
std::string unlimitedHoursText(core::Seconds period) {
    return text(res::text::unlimited_hours, period / core::kHour);
}

/// The bubble of `name` with `count` under it; energy also shows that it is without limit.
engine::Node& addCountedReward(engine::Node& parent, engine::Vec2 at, RewardName name, std::string_view count,
                               float side) {
    engine::Node& holder = addRewardBubble(parent, at, name, side);
    // Relies on addRewardBubble adding the bubble as the holder's first child. What is added to
    // the bubble, not to the holder, shares its scale.
    engine::Node& bubble = *holder.children().front();
    if (name == RewardName::energy) addPicture(bubble, kLimitPlace, res::UNLIMIT, kLimitSide + 10);
    addText(bubble, kCountPlace, count, kOutlined.fitting(kBubbleSide));
    return holder;
}

}  // namespace

std::string rewardCountText(player::Reward reward) {
    if (reward.count <= 0 || reward.name == RewardName::gift) return {};
    // The count plays no part here beyond being positive; addUnlimitedEnergy is for any other
    // period.
    if (reward.name == RewardName::energy) return unlimitedHoursText(player::Energy::kUnlimitUnit);
    const auto type = player::toolTypeOf(reward.name);
    // `type` is optional, and an empty one equals neither currency, so a reward without a tool
    // type gets the "×" as well.
    return (type == ToolType::coin || type == ToolType::diamond ? "" : "×") + std::to_string(reward.count);
}

std::string_view pictureOf(ToolType type) {
    // Without a default, a compiler that checks switches can point out a type that has no case.
    // The two that break share the padlock below.
    switch (type) {
        case ToolType::rearrange: return res::REARRANGE;
        case ToolType::arrowsetting: return res::SPECIALCHANGE;
        case ToolType::specialcreating: return res::SPECIALCREATE;
        case ToolType::forceremove: return res::FORCEREMOVE;
        case ToolType::moveadd5: return res::MOVEADD5;
        case ToolType::energy1: return res::ENERGY1;
        case ToolType::energy5: return res::ENERGY5;
        case ToolType::energy30: return res::ENERGY30;
        case ToolType::diamond: return res::MAINDIAMOND;
        case ToolType::coin: return res::MAINCOIN;
        case ToolType::lock:
        case ToolType::unlockisland: break;
    }
    return res::LOCK;
}

std::string_view pictureOf(RewardName name) {
    // Diamonds and coins are settled before toolTypeOf is asked, so that as rewards they show the
    // shop's pictures and not those of the tool types.
    if (name == RewardName::diamond) return res::SHOPDIAMOND2;
    if (name == RewardName::coin2) return res::SHOPCOIN2;
    if (const auto type = player::toolTypeOf(name)) return pictureOf(*type);
    return name == RewardName::energy ? res::LIGHTNING : res::GIFTICON;
}

std::string_view avatarPicture(int number) {
    constexpr std::array kAvatars{res::AVATOR_1, res::AVATOR_2, res::AVATOR_3, res::AVATOR_4, res::AVATOR_5,
                                  res::AVATOR_6, res::AVATOR_7, res::AVATOR_8, res::AVATOR_9, res::AVATOR_10};
    // std::ssize is signed, so negative numbers compare correctly, and the range is checked before
    // the cast. 10 takes index 9; 0, -1 and 11 all take index 0.
    return number >= 1 && number <= std::ssize(kAvatars) ? kAvatars[static_cast<std::size_t>(number - 1)] : kAvatars[0];
}

// Both members refer to children of this node, so these must not be removed while it lives. The
// icon's side follows the font: size 40 gives 54.
IconCount::IconCount(std::string_view picture, std::string_view words, const TextLook& look)
    : _icon(addPicture(*this, {}, picture, look.size * kIconSide)), _label(addText(*this, {}, words, look)) {
    setAnchor(engine::anchor::kCenter);
    setCascadeOpacity(true);
    setCascadeColor(true);
    // The label has its words already; this call is for the measuring and arranging.
    setText(words);
}

void IconCount::setText(std::string_view words) {
    _label.setText(words);
    const float gap = _label.style().size * kIconGap;
    // The size comes before the places, which are measured from its middle. With letters of 40, an
    // icon 54 wide and a label 60 wide, the gap is 4 and the whole 118 by 54.
    setContentSize({_icon.width() + gap + _label.width(), _icon.height()});
    placeAt(_icon, {});
    placeAt(_label, {});
    arrangeRow(*this, gap);
}

IconCount& addIconCount(engine::Node& parent, engine::Vec2 at, std::string_view picture, std::string_view words,
                        const TextLook& look) {
    return placeAt(parent.add<IconCount>(picture, words, look), at);
}

engine::Node& addPrice(engine::Node& parent, engine::Vec2 at, player::Goods price, engine::Size size) {
    engine::Node& plate = addPill(parent, at, res::PLATE, size);
    auto& amount = addIconCount(plate, {}, pictureOf(price.type), std::to_string(price.count),
                                kOutlined.sized(size.height * kPlateText));
    // On the usual plate of 124 by 38 the letters are 22 high, the icon is 29.8 and the amount may
    // take 111.3; a longer one is scaled down.
    shrinkToWidth(amount, amount.width(), size.width - size.height / 3);
    return plate;
}

engine::Node& addRewardBubble(engine::Node& parent, engine::Vec2 at, player::RewardName name, float side) {
    // The holder has the final size and stays unscaled, so a row can measure it, while the bubble
    // inside is scaled: 88 / 96 is about 0.92.
    engine::Node& holder = addGroup(parent, at, {side, side});
    engine::Sprite& bubble = addPicture(holder, {}, res::TOOLARMER, kBubbleSide);
    bubble.setScale(side / kBubbleSide);
    addPicture(bubble, kRewardPlace, pictureOf(name), kRewardSide);
    if (player::isTimeLimited(name)) addPicture(bubble, kLimitPlace, res::LIMIT, kLimitSide);
    return holder;
}

engine::Node& addReward(engine::Node& parent, engine::Vec2 at, player::Reward reward, float side) {
    return addCountedReward(parent, at, reward.name, rewardCountText(reward), side);
}

engine::Node& addUnlimitedEnergy(engine::Node& parent, engine::Vec2 at, core::Seconds period, float side) {
    return addCountedReward(parent, at, RewardName::energy, unlimitedHoursText(period), side);
}

engine::Node& addReward(engine::Node& parent, engine::Vec2 at, player::Goods goods, float side) {
    // Goods that have no reward name become a gift, for which rewardCountText gives no count.
    return addReward(parent, at, {player::rewardNameOf(goods.type).value_or(RewardName::gift), goods.count}, side);
}

engine::Node& addRewardRow(engine::Node& parent, engine::Vec2 at, const player::Rewards& rewards, float width,
                           float side) {
    engine::Node& row = addGroup(parent, at);
    for (const player::Reward& reward : rewards) {
        // A plus goes before every reward but the first, so three rewards make five children and
        // no rewards leave the row empty.
        if (row.childCount() > 0) addPicture(row, {}, res::NEWYEARPLUS, side / 3);
        addReward(row, {}, reward, side);
    }
    shrinkToWidth(row, arrangeRow(row, 2), width);
    return row;
}

engine::Sprite& addGlow(engine::Node& parent, engine::Vec2 at, float side) {
    engine::Sprite& rays = addPicture(parent, at, res::ENERGYLIGHT, side);
    rays.run(actionModel::getRepeatRotation());
    return rays;
}

// The text keeps `remaining` and asks it again as time passes, so whatever it captures must live
// as long as the plate.
engine::Node& addCountdown(engine::Node& parent, engine::Vec2 at, std::function<core::Seconds()> remaining,
                           engine::Size size, CountdownForm form) {
    const float height = size.height;
    engine::Node& plate = addPill(parent, at, res::PLATE, size);
    // Centres the clock half a height from the left end. On a plate of 210 by 40 that is x = -85,
    // and the clock, 44 across, ends at -63; the text, centred at 16 and at most 154 wide, starts
    // no further left than -61.
    addPicture(plate, {(height - size.width) / 2, 0}, res::CLOCK, height * 1.1F);
    addLiveText(
        plate, {height * 0.4F, 0},
        [remaining = std::move(remaining), form] { return countdownText(remaining(), kDaysFrom, form); },
        kOutlined.sized(height * kPlateText).fitting(size.width - height * 1.4F));
    return plate;
}

}  // namespace ui
