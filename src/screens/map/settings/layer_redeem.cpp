/*
 * Takes a code from a text field, sends it and shows the outcome. One flag spans the request:
 * sendCode raises it, dealResult lowers it, and closeLayer refuses in between, so the popup is
 * still there to show the answer. Only a granted code closes the popup; the other results show a
 * tip and leave it open for another try.
 */
#include "screens/map/settings/layer_redeem.h"

#include "res/meta.h"
#include "res/social.h"
#include "ui/hub/roles.h"
#include "ui/kit.h"
#include "ui/kit/text_field.h"

namespace screens {
namespace {

using namespace ui;
using player::GiftCodeResult;

constexpr engine::Vec2 kGiftPlace{0, 120};
constexpr float kGiftGlow = 240;
constexpr float kGiftScale = 1.2F;
constexpr engine::Vec2 kFieldPlace{-26, -60};
constexpr float kFieldWidth = 400;
constexpr engine::Vec2 kPenPlace{206, -60};
constexpr engine::Vec2 kOkPlace{0, -190};

}  // namespace

LayerRedeem::LayerRedeem() {
    // It opens over the settings, which it hides.
    Panel& panel = addPanel(SettingsPopup::kPanelSize, text(res::text::redeem_title));
    addGlow(panel, kGiftPlace, kGiftGlow);
    addPicture(panel, kGiftPlace, res::GIFT_CODE).setScale(kGiftScale);

    _editBox = &addTextField(panel, kFieldPlace, kFieldWidth, player::kMaxGiftCodeLength);
    addPicture(panel, kPenPlace, res::EDIT_PEN);
    _editBox->setPlaceholder(text(res::text::redeem_placeholder));
    _okButton = &addButton(panel, kOkPlace, {.text = text(res::text::ok)}, [this] { sendCode(); });
}

bool LayerRedeem::closeLayer() {
    return !_isSending && PopLayer::closeLayer();
}

void LayerRedeem::sendCode() {
    // An empty field is passed over without a tip.
    if (_isSending || !isCloseEnable() || _editBox->text().empty()) return;
    _isSending = true;
    _okButton->disable();
    // The callback holds a bare `this`, so it goes through the guard in case the layer is gone
    // when the answer comes.
    player::sendGiftCode(services().player, _editBox->text(),
                         _lifetime.guard([this](GiftCodeResult result) { dealResult(result); }));
}

void LayerRedeem::dealResult(GiftCodeResult result) {
    // Has to come before the switch: closeLayer refuses while the flag is up, so a granted code
    // would leave the popup open.
    _isSending = false;
    _okButton->enable();
    CustomManager& hub = services().customManager;
    switch (result) {
        case GiftCodeResult::granted:
            services().audioManager.playAudioByKey(core::AudioType::claim);
            closeLayer();
            break;
        case GiftCodeResult::incorrect: hub.showTips(text(res::text::redeem_tip_incorrect)); break;
        case GiftCodeResult::used: hub.showTips(text(res::text::redeem_tip_used)); break;
        case GiftCodeResult::noRoom: hub.showTips(text(res::text::redeem_tip_full)); break;
        case GiftCodeResult::networkError: hub.showTips(text(res::text::network_error)); break;
    }
}

}  // namespace screens
