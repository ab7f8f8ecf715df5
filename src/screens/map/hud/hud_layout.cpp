/*
 * Works out where the top counters and the bottom row stand, from the layer's size and whether the
 * player has purchased.
 */
#include "screens/map/hud/hud_layout.h"

#include "player/services.h"
#include "ui/kit/placing.h"
#include "ui/services.h"

namespace screens {
namespace {

using Counter = ui::TopfactorSprite::Kind;

constexpr float kCounterDrop = 48;
constexpr float kBottomRowTop = 125;
constexpr float kBannerRoom = 50;

}  // namespace

ui::TopfactorSprite& addCounter(engine::Node& layer, Counter kind, ui::Callback onTap) {
    // Energy goes left, diamonds right, the rest in the middle: on 720x1280 they stand at x -240,
    // 240 and 0, y 592.
    const float side = kind == Counter::energy ? -1 : kind == Counter::diamond ? 1 : 0;
    auto& counter = layer.add<ui::TopfactorSprite>(kind);
    counter.setTouchEndCallBack(std::move(onTap));
    return ui::placeAt(counter, {side * layer.width() / 3, layer.height() / 2 - kCounterDrop});
}

float bottomRowTop() {
    return kBottomRowTop + (ui::services().player.userData.purchases.hasPurchased() ? 0 : kBannerRoom);
}

}  // namespace screens
