/*
 * Runs a full event screen from sliding in to leaving. `_enableClose` is false until onEnter sets
 * it, and the first close or level start clears it again, so the exit runs once. Both ways out end
 * in leave, which takes the screen off and undoes one layer of gray.
 */
#include "screens/events/common/sliding_screen.h"

#include <algorithm>

#include "boardview/services.h"
#include "engine/scene/clip.h"
#include "frame/layout/layout_util.h"
#include "screens/events/common/banner_pause.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace ui;

constexpr float kLowestScreen = 1024;
constexpr float kCloseMargin = 14;
constexpr int kCloseZ = 100;

}  // namespace

SlidingScreen::SlidingScreen(std::string_view backdrop) {
    // Clipped, or a wide backdrop would still cover part of the map when the screen is beside it.
    auto& picture = addPicture(addAt<engine::RectClip>(-1, contentSize()), {}, backdrop);
    // The larger ratio covers both directions, and 1 keeps the picture from shrinking: 768 by 1024
    // on a screen of 768 by 1280 is scaled by 1.25.
    picture.setScale(std::max({1.F, width() / picture.width(), height() / picture.height()}));

    auto& close = addIconButton(*this, {}, res::STARTCLOSE, [this] { closeLayer(); });
    close.setButtonExtended(true);
    close.setZOrder(kCloseZ);
    frame::layoutParentTopRight(close, -kCloseMargin, -kCloseMargin);
}

float SlidingScreen::spareHeight() const {
    return std::max(height() - kLowestScreen, 0.F);
}

void SlidingScreen::onEnter() {
    BaseLayer::onEnter();
    keepUntilExit(pauseBanner());
    services().audioManager.playAudioByKey(core::AudioType::MainBack);
    _enableClose = true;
    run(actionModel::getSideInAction([this] { onSlidIn(); }));
}

bool SlidingScreen::onKeyBackClicked() {
    closeLayer();
    return true;
}

bool SlidingScreen::closeLayer() {
    // The flag is read and cleared in one step, so a second tap during the slide out gets false.
    if (!std::exchange(_enableClose, false)) return false;
    // With the main frame present the map is there to slide away from. Otherwise the screen leaves
    // at once and the map has to be loaded.
    if (services().customManager.getLayerByTag(frame::LayerTag::layerMainFrame)) {
        run(actionModel::getSideOutAction([this] { leave(); }));
    } else {
        leave();
        services().mapChangeModel.setDefaultMap(true);
        services().customManager.addLoadLayer();
    }
    return true;
}

void SlidingScreen::startLevel(int level) {
    _enableClose = false;
    leave();
    boardview::services().armatureManager.setLevel(level);
    services().customManager.addLoadLayer(true);
}

void SlidingScreen::leave() {
    // Removal may end the screen's life, so no member is used after this, here or in the callers.
    removeFromParent();
    services().customManager.decLayerGray();
}

}  // namespace screens
