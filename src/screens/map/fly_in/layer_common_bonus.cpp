/*
 * Flies an icon for each reward from a common start to its counter or to the bag, then reports
 * back. onEnter hides the map's own counters for the currencies that are flying and starts the
 * flights; each flight ends in a bump, and the last bump to end calls finish. _count ties the
 * flights together. The layer removes itself shortly after finishing.
 */
#include "screens/map/fly_in/layer_common_bonus.h"

#include <algorithm>

#include "engine/events/events.h"
#include "res/map.h"
#include "screens/map/hud/hud_layout.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace engine::act;
using namespace ui;
using core::ToolType;
using Counter = TopfactorSprite::Kind;

constexpr float kTakeOffGap = 0.1F;
constexpr float kFlightSeconds = 0.8F;
constexpr float kLingerSeconds = 0.1F;
constexpr float kIconSide = 54;
constexpr engine::Vec2 kAmountPlace{32, 0};
/// From the right end of the top of the map's bottom row.
constexpr engine::Vec2 kBagOffset{-50, 48};
constexpr int kFlyerZ = 1;
constexpr int kLandingZ = 2;

bool isCurrency(const player::Goods& goods) {
    return goods.type == ToolType::coin || goods.type == ToolType::diamond;
}

}  // namespace

LayerCommonBonus::LayerCommonBonus(FlyingRewards rewards, Callback onFinish)
    : _rewards(std::move(rewards)), _finishFunc(std::move(onFinish)) {
    // Touches and the wheel are both taken from construction on, so the map cannot be tapped or
    // scrolled during the flights.
    keep(engine::events().onTouch(*this, {.began = [](const engine::Touch&) { return engine::Claim::swallow; },
                                          .wheel = [](const engine::Wheel&) { return true; }}));
}

void LayerCommonBonus::onEnter() {
    BaseLayer::onEnter();
    // This layer adds counters of its own in the same places, so only those whose currency is
    // among the rewards have to give way.
    services().customManager.hideTop({.coins = holds(ToolType::coin), .diamonds = holds(ToolType::diamond)});
    playBonusAnimation();
}

void LayerCommonBonus::onExit() {
    services().customManager.hideTop();
}

bool LayerCommonBonus::holds(ToolType type) const {
    return std::ranges::count(_rewards.items, type, &player::Goods::type) > 0;
}

void LayerCommonBonus::playBonusAnimation() {
    // On the next tick, so that the caller has credited by then as it expects.
    if (_rewards.items.empty()) return run(call([this] { finish(); }));

    // On a screen 720 wide with no purchase made, the row's top is 175 and the bag stands at (670,
    // 223).
    const engine::Vec2 bag = engine::Vec2{width(), bottomRowTop()} + kBagOffset;
    if (!std::ranges::all_of(_rewards.items, isCurrency)) add<engine::Sprite>(res::BAGGAGE).setPosition(bag);
    // Bag items leave one after another, while a currency leaves with the first of them: a coin
    // and two tools start after 0.1, 0.1 and 0.2 seconds.
    int itemIndex = 0;
    for (const player::Goods& goods : _rewards.items) {
        if (isCurrency(goods)) {
            auto& counter = addCounter(*this, goods.type == ToolType::coin ? Counter::coin : Counter::diamond);
            counter.setTouchEffectEnabled(false);
            flyBonus(goods, toLocal(counter.getIconSpritePosition()), 1, &counter);
        } else {
            flyBonus(goods, bag, ++itemIndex, nullptr);
        }
    }
}

void LayerCommonBonus::flyBonus(player::Goods goods, engine::Vec2 target, int index, TopfactorSprite* counter) {
    // Counted at launch, not at take-off. The shortest flight takes 0.1 + 0.8 seconds, so the loop
    // has launched all of them before one can bring the count back to 0.
    ++_count;
    const auto addIcon = [&](engine::Vec2 position, int z) -> engine::Node& {
        engine::Node& icon = addPicture(*this, {}, pictureOf(goods.type), kIconSide);
        icon.setPosition(position);
        icon.setZOrder(z);
        return icon;
    };
    engine::Node& landing = addIcon(target, kLandingZ);
    // At a counter the icon shows from the start, above the flyers, and bumps when one lands. At
    // the bag it stays hidden, but its bump still runs and leads to settle, so the count falls in
    // both cases.
    landing.setVisible(counter != nullptr);
    const auto settle = [this] {
        if (--_count == 0) finish();
    };
    // The landing icon is held by reference and must stay until this runs; it removes itself only
    // after the bump. The counter reads its new value here, by when the caller must have credited
    // the reward.
    const auto land = [&landing, counter, settle] {
        if (counter) counter->updateData();
        landing.run(sequence(actionModel::getBumpAction2(), removeSelf(), call(settle)));
    };

    const engine::Vec2 start = toLocal(_rewards.start);
    engine::Node& flyer = addIcon(start, kFlyerZ);
    addText(flyer, kAmountPlace, std::to_string(goods.count), kOutlined.left());
    flyer.run(sequence(delay(kTakeOffGap * static_cast<float>(index)),
                       actionModel::getBonusBezierAnimation(kFlightSeconds, start, target), removeSelf(), call(land)));
}

// The callback runs at once, while the layer stays for another 0.1 seconds and still takes
// touches.
void LayerCommonBonus::finish() {
    run(sequence(delay(kLingerSeconds), removeSelf()));
    if (_finishFunc) _finishFunc();
}

}  // namespace screens
