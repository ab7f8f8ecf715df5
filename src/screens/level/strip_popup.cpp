/*
 * Ties a strip of scores to the life of a popup: onEnter obtains it, StartFunc slides it to its
 * docked height, and closeLayer slides it to its parked height and removes it. Both slides share
 * one tag in slideStrip, so a close during the slide-in replaces it.
 */
#include "screens/level/strip_popup.h"

#include "board/level/level_manager.h"
#include "core/numbers.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace engine::act;
using frame::LayerTag;

constexpr float kSlideInSeconds = 0.15F;
constexpr float kSlideOutSeconds = 0.3F;
constexpr int kSlideTag = 1;

}  // namespace

StripPopup::StripPopup(LayerTag tag, int level) : _level(level) {
    setTag(tag);
}

ui::Skin StripPopup::skin() const {
    return ui::skinOf(board::isDifficultLevel(_level));
}

ui::ScoreStrip* StripPopup::scoreStrip() const {
    return dynamic_cast<ui::ScoreStrip*>(_strip.get());
}

void StripPopup::onEnter() {
    PopLayer::onEnter();
    const bool fromStart = tag() == core::toInt(LayerTag::layerStart);
    _strip = ui::services().customManager.addLayerLeaderBoard(fromStart, skin() == ui::Skin::hard);
}

void StripPopup::StartFunc() {
    const auto raise = [](engine::Node& strip) { strip.setZOrder(strip.zOrder() + 1); };
    if (isCloseEnable()) slideStrip(kSlideInSeconds, ui::ScoreStrip::kDockedY, callWithNode(raise));
}

bool StripPopup::closeLayer() {
    // A refused close leaves the strip where it is.
    if (!PopLayer::closeLayer()) return false;
    slideStrip(kSlideOutSeconds, ui::ScoreStrip::kParkedY, removeSelf());
    return true;
}

void StripPopup::slideStrip(float seconds, float y, const engine::Action& then) {
    if (!_strip) return;
    // One below the popup while it moves; the slide-in ends by raising it one, level with the
    // popup.
    _strip->setZOrder(zOrder() - 1);
    _strip->stopAction(kSlideTag);
    _strip->run(sequence(moveTo(seconds, {_strip->position().x, y}), then), kSlideTag);
}

}  // namespace screens
