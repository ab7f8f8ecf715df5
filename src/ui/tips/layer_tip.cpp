/*
 * Builds a popup around one text or one picture. Both constructors go through `addBackground`,
 * which makes the panel and settles how the popup ends: by a close button, or by a timer and a
 * touch, of which the first wins because `closeLayer` acts once.
 */
#include "ui/tips/layer_tip.h"

#include "engine/events/events.h"
#include "ui/kit.h"

namespace ui {
namespace {

constexpr engine::Size kTextTipSize{554, 232};
constexpr engine::Size kPictureTipSize{454, 232};
constexpr engine::Vec2 kBodyPlace{0, -14};
constexpr engine::Size kBodyRoom{460, 130};
constexpr float kStaySeconds = 2;

}  // namespace

LayerTip::LayerTip(std::string_view message, bool forceClose) {
    setTag(frame::LayerTag::layerTip);
    addText(addBackground(kTextTipSize, forceClose), kBodyPlace, message, kBody.within(kBodyRoom));
}

LayerTip::LayerTip(std::unique_ptr<engine::Node> picture) {
    picture->setAnchor(engine::anchor::kCenter);
    placeAt(addBackground(kPictureTipSize, false).addChild(std::move(picture)), kBodyPlace);
}

Panel& LayerTip::addBackground(engine::Size size, bool forceClose) {
    Panel& panel = addPanel(size, text(res::text::tip), {.closeButton = forceClose});
    // With a close button, neither the timer nor the touch listener is set up.
    if (forceClose) return panel;

    run(engine::act::after(kStaySeconds, [this] { closeLayer(); }));
    // Only a touch that begins on the panel is claimed; one beside it is ignored and does not
    // close the popup. The panel is held by reference, so it has to stay as long as the listener
    // does.
    const auto claim = [&panel](const engine::Touch& touch) {
        return panel.containsWorldPoint(touch.location) ? engine::Claim::swallow : engine::Claim::ignore;
    };
    keep(engine::events().onTouch(*this, {.began = claim, .ended = [this](const engine::Touch&) { closeLayer(); }}));
    return panel;
}

}  // namespace ui
