#pragma once

#include <functional>
#include <span>
#include <vector>

#include "boardview/vocabulary.h"
#include "core/tool_type.h"

namespace boardview {

class ToolSprite;

/// The booster slots, on a shallow arc along the bottom of the screen.
class SlideToolBar : public Node {
public:
    /// `besideGauge` leaves room on the right. `onTap` hears of taps on the slots that are not locked.
    SlideToolBar(std::span<const core::ToolType> tools, bool besideGauge, std::function<void(ToolSprite&)> onTap);

    /// Null when there is no such slot.
    ToolSprite* getToolByType(core::ToolType type) const;
    /// While anything is aimed, every slot but that of `aimed` steps back.
    void useTool(bool lock, std::optional<core::ToolType> aimed);
    /// Where the gauge goes.
    Vec2 getExtraPos() const;

private:
    ToolSprite* slotAt(Vec2 world) const;
    static Vec2 placeOnArc(float x);

    std::vector<ToolSprite*> _slots;
};

}  // namespace boardview
