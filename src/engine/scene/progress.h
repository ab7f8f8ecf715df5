#pragma once

#include <string_view>

#include "engine/graphics/sprite_frame.h"
#include "engine/scene/node.h"

namespace engine {

/// Shows a share of a picture, at first none of it. Anchored at its centre.
class Progress : public Node {
public:
    /// The way in which the picture fills. The radial ways start at twelve o'clock.
    enum class Fill { rightward, upward, clockwise, anticlockwise };

    explicit Progress(SpriteFrame frame, Fill fill = Fill::rightward);
    explicit Progress(std::string_view picture, Fill fill = Fill::rightward);

    /// From 0 to 100.
    float percent() const { return _percent; }
    void setPercent(float percent) { _percent = std::clamp(percent, 0.F, 100.F); }

protected:
    void draw(DrawList& list, const DrawState& state) override;

private:
    void drawBar(DrawList& list, const DrawState& state) const;
    void drawSector(DrawList& list, const DrawState& state) const;

    SpriteFrame _frame;
    Fill _fill;
    float _percent = 0;
};

}  // namespace engine
