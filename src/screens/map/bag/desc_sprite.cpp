/*
 * Builds the bubble for one bag entry. What belongs at its foot, a button or a countdown, decides
 * the height, and the rest is placed from the top edge that follows from it. The constructor needs
 * no parent, but hangFrom does, since the parent's width limits where the bubble may stand.
 */
#include "screens/map/bag/desc_sprite.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/events/events.h"
#include "player/services.h"
#include "res/meta.h"
#include "screens/level/offers/booster_texts.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace ui;
using core::ToolType;

constexpr engine::Size kPlainSize{310, 150};
/// For the line or the button at the bottom.
constexpr float kTimeRoom = 34;
constexpr float kButtonRoom = 54;
constexpr float kNameDrop = 34;
constexpr float kDescriptionDrop = 92;
constexpr engine::Size kDescriptionRoom{270, 72};
constexpr float kTailRise = 7;

struct Words {
    std::string name;
    std::string description;
};

Words wordsOf(std::optional<ToolType> type) {
    // An entry without a type is the easter egg.
    if (!type) return {text(res::text::easter_egg), text(res::text::redeem_booster)};
    if (core::isBooster(*type)) {
        // Each booster needs its row in kBoosterTexts, as the result of the search is used
        // directly.
        const BoosterTexts& texts = *std::ranges::find(kBoosterTexts, *type, &BoosterTexts::booster);
        return {text(texts.name), text(texts.description)};
    }
    if (type == ToolType::energy1) return {text(res::text::energyjar1), text(res::text::energy1_descrip)};
    return {text(type == ToolType::energy5 ? res::text::energyjar5 : res::text::energyjar30),
            text(res::text::energy5_descrip, player::energyInBag(*type))};
}

std::string leftTimeText(core::Seconds expiry) {
    using namespace core;
    // Stops at zero once the expiry has passed. 3725 seconds left read 01:02:05, and hours run on
    // past 24, so 90000 seconds read 25:00:00.
    const Seconds left = std::max<Seconds>(expiry - services().player.context.deviceClock.now(), 0);
    const auto time = fmt::format("{:02}:{:02}:{:02}", left / kHour, left % kHour / kMinute, left % kMinute);
    return text(res::text::bag_time_left, time);
}

}  // namespace

DescSprite::DescSprite(const player::BagEntry& entry, Callback onUse) {
    const bool isEnergyBag = entry.type && player::energyInBag(*entry.type) > 0;
    const float footRoom = isEnergyBag ? kButtonRoom : entry.expiry ? kTimeRoom : 0;
    setContentSize({kPlainSize.width, kPlainSize.height + footRoom});
    setAnchor(engine::anchor::kTop);
    const float top = height() / 2;

    addFrame(*this, {}, res::BAG_BUBBLE, contentSize());
    const Words words = wordsOf(entry.type);
    addText(*this, {0, top - kNameDrop}, words.name, kHeading.sized(26).fitting(kDescriptionRoom.width));
    addText(*this, {0, top - kDescriptionDrop}, words.description, kBody.sized(21).within(kDescriptionRoom));
    // Measured up from the bottom edge: with a button the height is 150 + 54 = 204, so the foot
    // lies at 27 + 22 - 102 = -53.
    const engine::Vec2 foot{0, footRoom / 2 + 22 - top};
    if (isEnergyBag) addButton(*this, foot, {.text = text(res::text::bag_use), .size = kSmallButton}, std::move(onUse));
    if (entry.expiry) {
        // The expiry is copied into the function, which goes on running after the constructor's
        // reference to the entry has ended.
        addLiveText(
            *this, foot, [expiry = *entry.expiry] { return leftTimeText(expiry); },
            kHeading.sized(22).colored(ink::kRed));
    }

    // Swallowing keeps a touch in the bubble from LayerBag's own listener, which would close the
    // bubble before its button could act.
    const auto claim = [this](const engine::Touch& touch) {
        return containsWorldPoint(touch.location) ? engine::Claim::swallow : engine::Claim::ignore;
    };
    keep(engine::events().onTouch(*this, {.began = claim}));
}

void DescSprite::hangFrom(engine::Vec2 point) {
    // In a parent 560 wide, a bubble of 310 keeps its x between 155 and 405. The parent must be at
    // least as wide as the bubble, or the bounds would cross.
    setPosition(std::clamp(point.x, width() / 2, parent()->width() - width() / 2), point.y);
    // Taken from the position after clamping, so the tail still meets the point: for a point at
    // 100 the bubble stands at 155 and the tail at -55 within it.
    addPicture(*this, {point.x - position().x, height() / 2 + kTailRise}, res::BAG_BUBBLE_TAIL);
}

}  // namespace screens
