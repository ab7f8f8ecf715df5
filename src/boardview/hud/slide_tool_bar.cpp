/*
 * Lays out the booster slots around the middle of the screen and turns touches into taps on them.
 * The bar listens for all its slots through one touch handler and finds the slot by slotAt(),
 * which skips the locked ones. useTool() dresses the slots while a booster or something else is
 * being aimed.
 */
#include "boardview/hud/slide_tool_bar.h"

#include "boardview/hud/tool_sprite.h"
#include "engine/events/events.h"
#include "engine/runtime/director.h"
#include "ui/services.h"

namespace boardview {
namespace {

/// From the middle of the screen.
constexpr float kSlotPitch = 142;
constexpr float kCrowdedSlotPitch = 122;
constexpr float kCrowdedShift = -46;
constexpr Vec2 kExtraPlace{222, 88};
/// The arc is this high in the middle, and falls by kArcFall out to kArcReach on either side.
constexpr float kArcTop = 76;
constexpr float kArcFall = 21;
constexpr float kArcReach = 357;

}  // namespace

SlideToolBar::SlideToolBar(std::span<const core::ToolType> tools, bool besideGauge,
                           std::function<void(ToolSprite&)> onTap) {
    setPositionX(engine::director().visibleSize().width / 2);
    const float pitch = besideGauge ? kCrowdedSlotPitch : kSlotPitch;
    // Centres the row: four slots start at -213 and end at 213. Beside a gauge they run from -229
    // to 137, which clears the gauge at 222.
    float x = (besideGauge ? kCrowdedShift : 0) - pitch * static_cast<float>(tools.size() - 1) / 2;
    for (const core::ToolType type : tools) {
        ToolSprite& slot = *_slots.emplace_back(&add<ToolSprite>());
        slot.setTool(type);
        slot.setPosition(placeOnArc(x));
        x += pitch;
    }
    const auto began = [this](const engine::Touch& touch) {
        // A touch is swallowed only if it begins on an unlocked slot while the common controls are
        // open; otherwise it is left to other listeners.
        const bool takes = ui::services().gates.staticCommonControlOpen && slotAt(touch.location);
        return takes ? engine::Claim::swallow : engine::Claim::ignore;
    };
    const auto ended = [this, onTap = std::move(onTap)](const engine::Touch& touch) {
        // The slot is looked up again on release. Sliding off the slots cancels the tap, and
        // sliding onto another unlocked slot taps that one.
        if (ToolSprite* slot = slotAt(touch.location)) onTap(*slot);
    };
    keep(engine::events().onTouch(*this, {.began = began, .ended = ended}));
}

Vec2 SlideToolBar::placeOnArc(float x) {
    // A parabola: 76 in the middle, about 68.5 at x 213 and 55 at x 357.
    return {x, kArcTop - kArcFall * (x * x) / (kArcReach * kArcReach)};
}

Vec2 SlideToolBar::getExtraPos() const {
    // This is in the space of the bar's parent, so the gauge must be a child of the same node.
    return position() + kExtraPlace;
}

ToolSprite* SlideToolBar::slotAt(Vec2 world) const {
    const auto found = std::ranges::find_if(_slots, [world](const ToolSprite* slot) {
        return slot->getToolType() != core::ToolType::lock && slot->isInButton(world);
    });
    return found == _slots.end() ? nullptr : *found;
}

ToolSprite* SlideToolBar::getToolByType(core::ToolType type) const {
    const auto found = std::ranges::find(_slots, type, &ToolSprite::getToolType);
    return found == _slots.end() ? nullptr : *found;
}

void SlideToolBar::useTool(bool lock, std::optional<core::ToolType> aimed) {
    for (ToolSprite* slot : _slots) {
        // An empty `aimed` equals no type, so with `lock` every slot is masked and none glows.
        const bool isAimed = slot->getToolType() == aimed;
        slot->setMask(lock && !isAimed);
        slot->finishOperation(!isAimed);
    }
}

}  // namespace boardview
