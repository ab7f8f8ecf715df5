/*
 * Offers one spin for one video and opens the wheel if the player accepts. Acceptance is a flag
 * set by the OK button and read in CloseFunc, so closing in another way opens nothing.
 */
#include "screens/map/wheel/layer_video.h"

#include "engine/events/events.h"
#include "frame/constants/event_names.h"
#include "player/services.h"
#include "res/meta.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace ui;

constexpr engine::Size kPanelSize{520, 430};
constexpr engine::Vec2 kWheelPlace{-122, 36};
constexpr engine::Vec2 kTipPlace{100, 76};
constexpr engine::Vec2 kPricePlace{100, -24};

}  // namespace

LayerVideo::LayerVideo() {
    setTag(frame::LayerTag::layerVideo);
    Panel& panel = addPanel(kPanelSize, text(res::text::spin_title));
    addPicture(panel, kWheelPlace, res::SPIN_WHEEL, 166).run(actionModel::getRepeatRotation());
    // Added after the wheel, so it lies still on top while the wheel turns.
    addPicture(panel, kWheelPlace, res::SPIN_RIM, 194);
    addText(panel, kTipPlace, text(res::text::spin_tip), kBody.within({230, 120}));
    addIconCount(panel, kPricePlace, res::VIDEO, "×1", kOutlined.sized(38));
    // A refused close does not count as acceptance. The flag is set after closeLayer returns, so
    // CloseFunc has to run later to see it.
    addButton(panel, {0, panel.bottom() + 60}, {.text = text(res::text::ok)}, [this] { _isAccepted |= closeLayer(); });

    keep(engine::events().on(frame::EVENT_REFRESH_MAINFRAMEICON, [this] {
        // Without a video there is nothing to offer, so the popup closes unaccepted.
        if (!services().player.adsManager.isVideoReady()) closeLayer();
    }));
}

void LayerVideo::CloseFunc() {
    if (_isAccepted) services().customManager.addLayerSpin();
    PopLayer::CloseFunc();
}

}  // namespace screens
