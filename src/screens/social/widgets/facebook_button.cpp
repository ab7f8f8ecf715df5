/*
 * Offers a login or a logout, whichever fits the present state. A tap only asks the manager for
 * the change; the label waits for EVENT_FACEBOOK_LOG. Its handler restyles the button, tells the
 * settings popup, and last sends the event on which avatars redraw.
 */
#include "screens/social/widgets/facebook_button.h"

#include "engine/events/events.h"
#include "frame/constants/event_names.h"
#include "player/services.h"
#include "res/social.h"
#include "ui/hub/roles.h"
#include "ui/kit.h"

namespace screens {
namespace {

constexpr engine::Size kCoverSize{260, 72};
constexpr engine::Size kSettingsSize{292, 75};

player::FacebookManager& facebook() {
    return ui::services().player.facebookManager;
}

}  // namespace

FacebookButton::FacebookButton(bool isCover) : _size(isCover ? kCoverSize : kSettingsSize) {
    // Gives the button its first look, and reads _size, which the initializer has already set.
    changeState();
    setTouchEndCallBack([] { facebook().changeFacebookState(); });
    keep(engine::events().on(frame::EVENT_FACEBOOK_LOG, [this] { onLoginChanged(); }));
}

void FacebookButton::changeState() {
    const auto label = facebook().hasFacebookLogin() ? res::text::LOG_OUT : res::text::Connect;
    ui::restyleButton(*this, {.text = ui::text(label), .color = ui::ButtonColor::blue, .size = _size, .icon = res::F});
}

void FacebookButton::onLoginChanged() {
    changeState();
    const ui::CustomManager& hub = ui::services().customManager;
    // The settings need not be open, as on the cover; the avatars are told either way.
    if (auto* settings = hub.getLayerByTag<ui::SettingsPopup>(frame::LayerTag::layerSetting)) {
        facebook().hasFacebookLogin() ? settings->onLoginFb() : settings->onLogoutFb();
    }
    hub.sendEvent(frame::EVENT_FACEBOOK_REFRESH_PICS);
}

}  // namespace screens
