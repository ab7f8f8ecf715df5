/*
 * Asks for a name in a popup without a close button, and OK closes it and saves the name. The
 * constructor notes whether an ad banner was there before hiding it, and CloseFunc() brings it
 * back only in that case.
 */
#include "screens/social/profile/layer_edit_guide.h"

#include "core/text.h"
#include "player/services.h"
#include "res/social.h"
#include "ui/kit.h"
#include "ui/kit/text_field.h"

namespace screens {
namespace {

using namespace ui;

}  // namespace

LayerEditGuide::LayerEditGuide() : _hadBanner(services().player.adsManager.hasBanner()) {
    services().player.adsManager.hideBanner();

    Panel& panel = addPanel({550, 400}, {}, {.closeButton = false});
    addPicture(panel, {-170, 136}, res::GUIDEGIRL, 230);
    addText(panel, {80, 96}, text(res::text::editguide1), kBody.within({300, 120}));

    engine::TextBox& field = addTextField(panel, {-26, -16}, 400, player::kLongestName);
    field.setPlaceholder(text(res::text::name_hint));
    addPicture(panel, {206, -16}, res::EDIT_PEN);
    addButton(panel, {0, panel.bottom() + 58}, {.text = text(res::text::ok)},
              [this, &field] { confirm(field.text()); });
    // Focus is set from an action, so it waits until the popup runs its actions.
    run(engine::act::call([&field] { field.setFocus(true); }));
}

void LayerEditGuide::confirm(const std::string& name) {
    // A blank name closes the popup without saving. trim() serves this test alone: the name is
    // stored with its spaces.
    if (!closeLayer() || core::trim(name).empty()) return;
    player::UserData& userData = services().player.userData;
    userData.identity.setName(name);
    userData.saveProfile();
}

void LayerEditGuide::CloseFunc() {
    if (_hadBanner) services().player.adsManager.showBanner();
    PopLayer::CloseFunc();
}

}  // namespace screens
