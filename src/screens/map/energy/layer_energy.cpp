/*
 * Puts up the energy popup: a meter, a status line and a shelf with a button for each kind of bag.
 * A tap on a bag tries to use it; if none is held, getMore opens the request to friends or the
 * purchase popup. Each button renews its count and badge when built, after a tap that found a bag,
 * and on EVENT_REFRESH_ENERGY, which the purchase popup sends. update keeps the meter in step with
 * unlimited energy.
 */
#include "screens/map/energy/layer_energy.h"

#include <fmt/core.h>

#include "engine/events/events.h"
#include "player/amounts.h"
#include "player/meta/bag.h"
#include "player/services.h"
#include "res/meta.h"
#include "ui/controls/simple_button.h"
#include "ui/kit.h"
#include "ui/kit/sparkle.h"
#include "ui/widgets/circle_sprite.h"

namespace screens {
namespace {

using namespace engine::act;
using namespace ui;
using core::ToolType;

constexpr engine::Size kPanelSize{550, 660};
constexpr engine::Vec2 kMeterPlace{0, 150};
constexpr engine::Vec2 kLightningPlace{0, 24};
constexpr engine::Vec2 kCountPlace{0, -46};
constexpr engine::Vec2 kStatusPlace{0, 4};
constexpr engine::Vec2 kShelfPlace{0, -164};
constexpr engine::Size kShelfSize{476, 248};
constexpr engine::Vec2 kShelfTextPlace{0, 80};
constexpr engine::Vec2 kFirstBagPlace{-150, -28};
constexpr engine::Vec2 kBagPitch{150, 0};
constexpr float kBubbleSide = 128;
constexpr float kBagSide = 88;
constexpr engine::Vec2 kCountBubblePlace{46, 46};
constexpr engine::Vec2 kBadgePlace{50, -52};
constexpr float kBadgeSide = 44;
/// The badge for asking friends stays beside bags that are held, so it is easier to hit.
constexpr float kAskBadgeReach = 1.7F;
constexpr float kJumpSeconds = 0.5F;
constexpr float kJumpHeight = 80;
constexpr float kFadeSeconds = 0.3F;

player::UserData& profile() {
    return services().player.userData;
}

std::string countText() {
    return fmt::format("{}/{}", player::shownBalance(profile().energy.getHeart()), player::Energy::kFull);
}

// The unlimited case is tested first, as its countdown would otherwise be shown as the time to the
// next life. After that, an empty countdown means that the energy is full.
std::string statusText() {
    const std::string countdown = profile().energy.getTime();
    if (profile().energy.isUnlimit()) return text(res::text::energy_tip3, countdown);
    return countdown.empty() ? text(res::text::fullheart) : text(res::text::time_to_next_life, countdown);
}

/// Single lives come from friends; the other bags are bought.
void getMore(ToolType bag) {
    CustomManager& hub = services().customManager;
    bag == ToolType::energy1 ? hub.addLayerSendAskLives(LivesRequest::ask) : hub.addLayerEnergyBuy(bag);
}

}  // namespace

LayerEnergy::LayerEnergy() {
    setTag(frame::LayerTag::layerEnergy);
    Panel& panel = addPanel(kPanelSize, text(res::text::getmorelives));
    addMeter(panel);
    addLiveText(panel, kStatusPlace, statusText, kHeading.fitting(kShelfSize.width));

    engine::Node& shelf = addInset(panel, kShelfPlace, kShelfSize);
    addText(shelf, kShelfTextPlace, text(res::text::energy_tip1), kBody.sized(24).fitting(kShelfSize.width - 36));
    // Places run from the left in steps of 150: -150, 0, 150. A fourth bag would land at 300,
    // beyond the shelf's half width of 238.
    engine::Vec2 at = kFirstBagPlace;
    for (const ToolType bag : player::kEnergyBags) {
        addBagButton(shelf, bag, at);
        at += kBagPitch;
    }
    scheduleUpdate();
}

void LayerEnergy::addMeter(engine::Node& panel) {
    addGlow(panel, kMeterPlace, 290);
    engine::Node& bubble = addPicture(panel, kMeterPlace, res::ENERGY_BUBBLE);
    _energy = &addPicture(bubble, kLightningPlace, res::ENERGY_LIGHTNING);
    _energyNum = &addLiveText(bubble, kCountPlace, countText, kOutlined.sized(34).fitting(120));
}

// Checked on every update, since unlimited energy can begin or end while the popup is open. With
// the number hidden the lightning moves to the middle of the bubble; otherwise it sits 24 above,
// leaving room for the count.
void LayerEnergy::update(float) {
    const bool isUnlimit = profile().energy.isUnlimit();
    _energyNum->setVisible(!isUnlimit);
    placeAt(*_energy, isUnlimit ? engine::Vec2{} : kLightningPlace);
}

void LayerEnergy::addBagButton(engine::Node& shelf, ToolType bag, engine::Vec2 at) {
    NodeButton& button = addIconButton(shelf, at, res::TOOLARMER, {}, kBubbleSide);
    addSparkle(addPicture(button, {0, 3}, pictureOf(bag), kBagSide));
    auto& count = placeAt(button.add<CircleSprite>(), kCountBubblePlace);
    count.setScale(1.25F);
    auto& badge = placeAt(button.add<SimpleButton>(), kBadgePlace);
    badge.setContentSize({kBadgeSide, kBadgeSide});
    addPicture(badge, {}, res::ROUND_PLUS, kBadgeSide);

    const bool isAskedFor = bag == ToolType::energy1;
    // Copies of this go to the event and to the button's callback. They hold references to the
    // count and the badge, so those nodes must last as long as the copies can be called.
    const auto updateBtn = [&count, &badge, bag, isAskedFor] {
        const int held = profile().energyBags.getEnergyBagNum(bag);
        count.setInfoNum(player::shownCount(held));
        // The badge for energy1 shows whatever is held, with a reach of 1.7. Another bag shows it
        // with a reach of 1.2 when none is held, and has it hidden with a reach of 0 from the
        // first one held.
        badge.setVisible(isAskedFor || held <= 0);
        // A hidden badge leaves its touches to the bubble.
        badge.setExtendScale(isAskedFor ? kAskBadgeReach : held <= 0 ? 1.2F : 0);
    };
    updateBtn();
    keep(engine::events().on(EVENT_REFRESH_ENERGY, updateBtn));
    // The badge skips the attempt to use a bag, so friends can be asked while single lives are
    // still held.
    badge.setTouchEndCallBack([bag] { getMore(bag); });
    button.setTouchEndCallBack(
        [this, &button, bag, updateBtn] { useEnergyBag(bag, button) ? updateBtn() : getMore(bag); });
}

// True means that the tap is dealt with, false sends the caller to getMore. If the last bag has
// just filled the meter, a second tap during the flight returns true and so does not open a way to
// get more.
bool LayerEnergy::useEnergyBag(ToolType bag, const engine::Node& button) {
    // The tap after the one that filled the meter is not worth a tip.
    if (_isFlying && profile().energy.isHeartFull()) return true;
    const player::BagUse outcome = player::tryEnergyBag(profile(), bag);
    if (outcome == player::BagUse::notNeeded) services().customManager.showTips(text(res::text::fullheart));
    if (outcome == player::BagUse::used) flyLightning(button);
    // A bag that is not needed counts as held: a full meter brings the tip, not the purchase
    // popup.
    return outcome != player::BagUse::noneHeld;
}

// The flag stays set through the jump of 0.5 seconds and is cleared by the callback of the fade
// that follows.
void LayerEnergy::flyLightning(const engine::Node& from) {
    _isFlying = true;
    auto& lightning = add<engine::Sprite>(res::ENERGY_LIGHTNING);
    lightning.setScale(0.8F);
    // The button and the meter sit in other parents than the flying sprite, so both ends go
    // through world coordinates into this layer's own.
    lightning.setPosition(toLocal(from.worldPosition()));
    lightning.run(sequence(jumpTo(kJumpSeconds, toLocal(_energy->worldPosition()), kJumpHeight),
                           actionModel::getScaleAndFade(1.2F, kFadeSeconds, 0, [this] { _isFlying = false; }),
                           removeSelf()));
}

}  // namespace screens
