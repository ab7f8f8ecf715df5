/*
 * Runs the cake popup: it draws the current cake and its recipe from the shared cake record, and
 * makes the cake when the button is tapped. Making is a chain: `makeCake` sends the materials
 * flying, the last arrival starts `bakeCake`, and its animation ends in `finishMaking`, which asks
 * the record to make the cake and opens the reward popup. The news posted when that popup closes
 * brings the next cake. `_making` follows the chain and blocks taps until it is idle again, while
 * `update` restyles the button and watches the event's window.
 */
#include "screens/events/cake/layer_cake_time.h"

#include <fmt/core.h>

#include "engine/actions/actions.h"
#include "engine/events/events.h"
#include "player/services.h"
#include "res/cake.h"
#include "res/events.h"
#include "res/ui.h"
#include "screens/events/cake/cake_look.h"
#include "screens/events/common/banner_pause.h"
#include "screens/events/common/event_countdown.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace ui;
using namespace engine::act;
using player::CakeInfo;

constexpr auto kActivity = player::ActivityType::cake;

constexpr engine::Size kPanelSize{560, 880};
constexpr engine::Vec2 kCountdownPlace{0, 342};
constexpr engine::Vec2 kKitchenPlace{0, 110};
constexpr engine::Vec2 kTrayPlace{0, -40};
constexpr engine::Vec2 kCakePlace{0, 76};
constexpr float kCakeSide = 240;
constexpr float kDropHeight = 200;
constexpr engine::Vec2 kCloudPlace{150, 240};
constexpr engine::Size kCloudSize{200, 124};
constexpr engine::Size kChangeSize{150, 54};

constexpr float kMaterialY = -168;
constexpr float kMaterialPitch = 102;
constexpr engine::Size kMaterialCard{94, 116};
constexpr float kMaterialSide = 62;

constexpr engine::Vec2 kInfoPlace{0, -262};
constexpr engine::Vec2 kButtonPlace{0, -340};
constexpr engine::Size kButtonSize{266, 92};
constexpr engine::Vec2 kHandPlace{170, -372};
constexpr engine::Vec2 kNudge{-20, 20};
constexpr float kNudgeSeconds = 0.3F;

constexpr float kFlightGap = 0.5F;
constexpr float kFlightSeconds = 0.5F;
constexpr int kFlightZ = 10;
constexpr float kBakedFrom = 0.7F;
constexpr float kBakeSeconds = 0.3F;
constexpr float kShowSeconds = 1.1F;
constexpr float kVanishSeconds = 0.2F;

// Slots count from 1 and slot 3 stands in the middle: slot 1 gets x = 102 * (1 - 3) = -204. Cards
// 94 wide at this pitch leave 8 between them.
engine::Vec2 materialPlace(int slot) {
    return {kMaterialPitch * static_cast<float>(slot - 3), kMaterialY};
}

void setGateOpen(bool open) {
    services().gates.staticCommonControlOpen = open;
}

}  // namespace

LayerCakeTime::LayerCakeTime() : _record(cakeRecord()) {
    Panel& panel = addPanel(kPanelSize, text(res::text::cake_title));
    _panel = &panel;
    addPicture(panel, kKitchenPlace, res::CAKE_TIME);
    addEventCountdown(panel, kCountdownPlace, kActivity, [this] {
        if (isCloseEnable() && !isMaking()) services().customManager.addLayerCakeHelp();
    });
    // Both groups stand at the same place, so `materialPlace` means the same spot in either. They
    // must exist before `createCake` runs, which clears and fills both.
    _cakeArea = &addGroup(panel, {});
    _materials = &addGroup(panel, {});
    addText(panel, kInfoPlace, text(res::text::cake_info), kBody.sized(22).within({480, 56}));
    _button = &addButton(panel, kButtonPlace, {.text = text(res::text::cake_make), .size = kButtonSize},
                         [this] { tapButton(); });
    createCake();
    checkButton();
}

void LayerCakeTime::onEnter() {
    PopLayer::onEnter();
    keepUntilExit(pauseBanner());
    keepUntilExit(engine::events().on(EVENT_CAKE_TIME, [this](const engine::Event& event) {
        const auto* news = event.as<CakeNews>();
        if (!news) return;
        if (*news == CakeNews::refreshCount) return refreshCount();
        // Any news but a recount asks for the next cake, and it counts only if one was being made.
        // The state goes idle at once, so a second such message does not skip a cake.
        if (std::exchange(_making, Making::idle) == Making::idle) return;
        // The record moves on first, because the redraw reads the cake's type and recipe from it.
        _record.createCake();
        createCake();
    }));
    scheduleUpdate();
}

bool LayerCakeTime::onKeyBackClicked() {
    // The key is swallowed during the flights and the baking; after that the base class decides.
    return _making == Making::flying || PopLayer::onKeyBackClicked();
}

void LayerCakeTime::createCake() {
    _cakeArea->removeAllChildren();
    addPicture(*_cakeArea, kTrayPlace, res::CAKE_TRAY);
    // The cake starts 200 above its place, at y = 276, and falls by the same 200 to land at 76.
    auto& cake = addPicture(*_cakeArea, kCakePlace + engine::Vec2{0, kDropHeight},
                            getCake(_record.getCakeType(), false), kCakeSide);
    cake.run(actionModel::getFallDownSqueeze(-kDropHeight));
    _cake = cake;

    auto& cloud = addFrame(*_cakeArea, kCloudPlace, res::SENDBOTTOM, kCloudSize);
    auto& tail =
        addPicture(*_cakeArea, kCloudPlace + engine::Vec2{-60, -kCloudSize.height / 2 - 4}, res::BONUSDETAIL_TAIL);
    tail.setRotation(20);
    cloud.run(actionModel::getSideShakeIn());
    auto& words = addText(cloud, {0, 30}, text(res::text::cake_unfinished), kBody.sized(21).fitting(176));
    words.setOpacity(engine::kOpaque / 2);
    words.run(fadeIn(0.5F));
    addButton(cloud, {0, -22},
              {.text = fmt::format("x{}", CakeInfo::kChangePrice),
               .color = ButtonColor::orange,
               .size = kChangeSize,
               .icon = res::MAINDIAMOND},
              [this] { changeCake(); });
    // The recipe belongs to the cake, so a new cake needs new material cards.
    refreshCount();
}

void LayerCakeTime::refreshCount() {
    _materials->removeAllChildren();
    for (int slot = 1; slot <= CakeInfo::kSlots; ++slot) addMaterial(slot);
}

void LayerCakeTime::addMaterial(int slot) {
    auto& card = addCard(*_materials, materialPlace(slot), kMaterialCard);
    addPicture(card, {0, 14}, materialPicture(slot), kMaterialSide);
    const int needed = _record.getCurrentCakeConfig().recipe.at(static_cast<std::size_t>(slot - 1));
    const bool isEnough = _record.isMaterialValid(slot);
    const TextLook look = kOutlined.sized(24).fitting(86).colored(isEnough ? ink::kGold : engine::kWhite);
    addText(card, {0, -38}, fmt::format("{}/{}", _record.getMaterialNumByType(slot), needed), look);
    if (isEnough) addPicture(card, {32, 42}, res::TICK, 34);
}

// Runs each frame but touches the button only when the mode changes. `_mode` starts as `none`, so
// the first call always styles it. The hand is decided at the same moment, not every frame.
void LayerCakeTime::checkButton() {
    const Mode mode = _record.isCakeMakable() ? Mode::make : Mode::exchange;
    if (mode == _mode) return;
    _mode = mode;
    const bool isMake = mode == Mode::make;
    restyleButton(*_button, {.text = text(isMake ? res::text::cake_make : res::text::cake_get),
                             .color = isMake ? ButtonColor::green : ButtonColor::blue,
                             .size = kButtonSize});
    if (!isMake && _record.needGuideExchange()) {
        showHand();
    } else {
        removeHand();
    }
}

// Asks the record afresh rather than going by `_mode`, which is only as new as the last frame.
void LayerCakeTime::tapButton() {
    if (!isCloseEnable() || isMaking()) return;
    if (_record.isCakeMakable()) return makeCake();
    removeHand();
    _record.guideExhange();
    services().customManager.addLayerCakeExchange();
}

void LayerCakeTime::showHand() {
    if (_hand) return;
    auto& hand = addPicture(*_panel, kHandPlace, res::HAND, 80);
    // A lambda, since the sequence needs two separate actions. Each nudge goes out and back by the
    // same offset, so the hand does not drift. One round is four moves and a rest of 0.3 seconds
    // each, 1.5 in all.
    const auto nudge = [] { return sequence(moveBy(kNudgeSeconds, kNudge), moveBy(kNudgeSeconds, -kNudge)); };
    hand.run(forever(sequence(nudge(), nudge(), delay(kNudgeSeconds))));
    _hand = hand;
}

void LayerCakeTime::removeHand() {
    if (_hand) _hand->removeFromParent();
    _hand = {};
}

void LayerCakeTime::changeCake() {
    if (!isCloseEnable() || isMaking()) return;
    // False means that the cake stays as it was, so the diamond shop opens instead of a redraw.
    if (!_record.changeCake()) return services().customManager.addLayerShop(ShopKind::diamonds);
    createCake();
}

void LayerCakeTime::makeCake() {
    // Nothing else may be pressed until the cake is made, or the recipe could change under it.
    setGateOpen(false);
    _making = Making::flying;
    _arrived = 0;
    // Flights last 0.5 seconds and leave 0.5 apart, so each starts as the one before lands: slot 3
    // waits 1 second and arrives at 1.5.
    for (int slot = 1; slot <= CakeInfo::kSlots; ++slot) flyMaterial(slot, kFlightGap * static_cast<float>(slot - 1));
}

void LayerCakeTime::flyMaterial(int slot, float wait) {
    auto& copy = addPicture(*_cakeArea, materialPlace(slot), materialPicture(slot), kMaterialSide);
    copy.setZOrder(kFlightZ);
    // Hidden until its wait is over, or each copy would lie over its card from the start.
    copy.setVisible(false);
    const engine::Vec2 from = copy.position();
    const engine::Vec2 to = _cake ? _cake->position() : from;
    const engine::Vec2 rise{0, 160};
    const auto arrive = [this] {
        if (_cake) {
            // An earlier squeeze may still be running. Stopping it and resetting the scale keeps a
            // half-squeezed shape from becoming the start of the next one.
            _cake->stopAllActions();
            _cake->setScale(1);
            _cake->run(actionModel::getSqueeze());
        }
        // Arrivals are counted, so the last one alone starts the baking, whichever slot it came
        // from.
        if (++_arrived == CakeInfo::kSlots) bakeCake();
    };
    copy.run(sequence(delay(wait), show(), bezierTo(kFlightSeconds, from + rise, to + rise, to), call(arrive),
                      actionModel::getScaleAndFade(1, 0.2F), removeSelf()));
}

void LayerCakeTime::bakeCake() {
    auto& baked = addPicture(*_cakeArea, kCakePlace, getCake(_record.getCakeType(), true), kCakeSide);
    baked.setScale(kBakedFrom);
    // Growing takes 0.3 seconds, the show 1.1 and the shrinking 0.2, so `finishMaking` comes 1.6
    // seconds after the last arrival.
    baked.run(sequence(scaleTo(kBakeSeconds, 1), delay(kShowSeconds), scaleTo(kVanishSeconds, 0),
                       call([this] { finishMaking(); })));
    if (_cake) _cake->run(sequence(actionModel::getScaleAndFade(1, kBakeSeconds), hide()));
}

void LayerCakeTime::finishMaking() {
    // Opened before the checks below, so the gate does not stay shut whichever way they go.
    setGateOpen(true);
    // If the cake cannot be made now, the same one is drawn again: the raw picture is hidden by
    // this time and the baked one has shrunk to nothing.
    if (!isCloseEnable() || !_record.makeCurrentCake()) {
        _making = Making::idle;
        return createCake();
    }
    // Taps stay blocked, though the gate is open, until the reward popup closes. The record moves
    // to the next cake only then, since that popup reads the finished one from it.
    _making = Making::admiring;
    refreshCount();
    services().customManager.addLayerMakeCake();
}

void LayerCakeTime::update(float /*seconds*/) {
    checkButton();
    // Exactly 0 still keeps the popup open; only a time below 0 closes it.
    if (timeLeftOf(kActivity) < 0) closeLayer();
}

}  // namespace screens
