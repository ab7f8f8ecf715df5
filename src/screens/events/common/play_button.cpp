/*
 * Switches the Play button between two looks: a badge with the plays left, or a price in diamonds.
 * The constructor sets no look, so the owner calls `showPlays` or `showPrice` right after adding
 * it.
 */
#include "screens/events/common/play_button.h"

#include "ui/kit.h"
#include "ui/widgets/circle_sprite.h"

namespace screens {
namespace {

using namespace ui;

constexpr engine::Size kSize{266, 92};
constexpr engine::Vec2 kBadgePlace{114, 34};
constexpr float kBadgeScale = 1.35F;

}  // namespace

EventPlayButton::EventPlayButton(ButtonColor color, Callback onTap) : _color(color) {
    setTouchEndCallBack(std::move(onTap));
}

void EventPlayButton::showPlays(int plays) {
    restyleButton(*this, {.text = text(res::text::play), .color = _color, .size = kSize});
    placeAt(add<CircleSprite>(plays), kBadgePlace).setScale(kBadgeScale);
}

void EventPlayButton::showPrice(int diamonds) {
    // Orange whatever the owner chose; `_color` stays untouched for the next `showPlays`.
    restyleButton(*this, {.text = text(res::text::play),
                          .color = ButtonColor::orange,
                          .size = kSize,
                          .price = player::Goods{core::ToolType::diamond, diamonds}});
}

}  // namespace screens
