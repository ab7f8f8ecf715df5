/*
 * Builds a popup of three cards at an even pitch, one for each way through the gate, with an "or"
 * pill in each gap. The friends' row and the diamonds' row both lead to `unLockIsle`, which closes
 * the popup and then runs the stored callback, while the star row only shows progress. The rows
 * are filled once, in the constructor, so what they show dates from the opening of the popup.
 */
#include "screens/map/page/layer_unlock.h"

#include <fmt/format.h>

#include "engine/scene/nine_slice.h"
#include "player/level/page_gate.h"
#include "player/services.h"
#include "res/map.h"
#include "screens/social/widgets/avator_sprite.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace ui;

constexpr engine::Size kPanelSize{560, 560};
constexpr engine::Size kRowSize{480, 112};
constexpr float kRowPitch = 148;
// The cards' centres come to y 126, -22 and -170, and the pills' to 52 and -96, halfway between
// them.
constexpr float kMiddleRowY = -22;
constexpr engine::Vec2 kIconPlace{-178, 2};
constexpr engine::Vec2 kAmountPlace{-128, 2};
constexpr engine::Vec2 kButtonPlace{140, 0};
constexpr engine::Size kButtonSize{170, 66};
constexpr float kIconSide = 80;
constexpr float kSlotSide = 76;
constexpr float kSlotPitch = 82;
// Slots stand at -184, -102, -20 and so on. The button's left edge is at 140 - 170 / 2 = 55, so
// there is room for three: the third ends at -20 + 38 = 18.
constexpr float kFirstSlotX = -184;
constexpr TextLook kAmount = kOutlined.sized(36).fitting(170).left();

void addOr(engine::Node& panel, float y) {
    addText(addPill(panel, {0, y}, res::PLATE, {96, 42}), {0, 1}, text(res::text::unlock_or),
            kOutlined.sized(22).fitting(76));
}

void fillStarRow(engine::Node& row) {
    const player::Progress& progress = services().player.userData.progress;
    addPicture(row, kIconPlace, res::STARYELLOW, kIconSide);
    addText(row, kAmountPlace, fmt::format("{}/{}", progress.getTotalStar(), progress.starGate()), kAmount);
    addText(row, kButtonPlace, text(res::text::collect_more_star), kBody.sized(23).within({kButtonSize.width, 84}));
}

}  // namespace

LayerUnlock::LayerUnlock(Callback onUnlock) : _func(std::move(onUnlock)) {
    setTag(frame::LayerTag::layerUnlock);
    Panel& panel = addPanel(kPanelSize, text(res::text::unlocklevel));
    fillFriendsRow(addCard(panel, {0, kMiddleRowY + kRowPitch}, kRowSize));
    fillStarRow(addCard(panel, {0, kMiddleRowY}, kRowSize));
    fillDiamondRow(addCard(panel, {0, kMiddleRowY - kRowPitch}, kRowSize));
    addOr(panel, kMiddleRowY + kRowPitch / 2);
    addOr(panel, kMiddleRowY - kRowPitch / 2);
}

void LayerUnlock::fillFriendsRow(engine::Node& row) {
    const auto helpers = player::gateHelpers(services().player);
    // Runs over the slots, not the helpers, so a place without a helper gets a question mark and
    // helpers beyond the last slot are not drawn.
    for (std::size_t slot = 0; slot < player::kGateHelpers; ++slot) {
        const engine::Vec2 at{kFirstSlotX + kSlotPitch * static_cast<float>(slot), 2};
        if (slot < helpers.size()) {
            addAvatar(row, at, helpers[slot], kSlotSide);
        } else {
            addPicture(row, at, res::UNLOCK_QUESTION, kSlotSide);
        }
    }
    if (helpers.size() >= player::kGateHelpers) {
        addButton(row, kButtonPlace, {.text = text(res::text::unlock_open), .size = kButtonSize},
                  [this] { unLockIsle(); });
    } else {
        addButton(row, kButtonPlace, {.text = text(res::text::unlock_ask), .size = kButtonSize}, [this] {
            if (isCloseEnable()) services().customManager.addLayerAskUnlock();
        });
    }
}

void LayerUnlock::fillDiamondRow(engine::Node& row) {
    addPicture(row, kIconPlace, res::SHOPDIAMOND2, kIconSide);
    addText(row, kAmountPlace, std::to_string(player::kGatePrice), kAmount);
    const ButtonLook look{.text = text(res::text::unlock_pass), .color = ButtonColor::orange, .size = kButtonSize};
    addButton(row, kButtonPlace, look, [this] { pay(); });
}

void LayerUnlock::pay() {
    player::Services& player = services().player;
    // Must come before the payment: the gate opens only if the popup can close, and diamonds
    // should not be spent without that.
    if (!isCloseEnable()) return;
    // The gate may have gone while the popup was up. Then it just closes: nothing is paid and the
    // callback does not run.
    if (!player.userData.progress.needUnlock()) {
        closeLayer();
    } else if (player::payForGate(player)) {
        unLockIsle();
    } else {
        services().customManager.addLayerShop(ShopKind::diamonds);
    }
}

void LayerUnlock::unLockIsle() {
    // The callback depends on the result of `closeLayer`, so a tap that does not start the closing
    // opens nothing.
    if (closeLayer()) _func();
}

}  // namespace screens
