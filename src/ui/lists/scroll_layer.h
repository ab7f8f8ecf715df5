#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/events/touch.h"
#include "engine/scene/layer.h"

namespace ui {

/// A wheel of rows as large as the screen, which glides and comes to rest with one row in the middle, larger and
/// brighter than the others. Row 0 is the last item, at the bottom; the rows above it count down from there.
class ScrollLayer : public engine::Layer {
public:
    static constexpr float kRowPitch = 120;

    /// The items, from the top; there must be at least one.
    explicit ScrollLayer(std::vector<std::unique_ptr<engine::Node>> items);

    /// Brings a row to the middle, at once or gliding.
    void locate(int row, bool immediate);
    /// The row that is nearest to the middle.
    int getCurrentGrid() const;
    /// Whether the current touch, or else the last one, became a drag.
    bool hasMoved() const { return _hasMoved; }
    engine::Node& getContainer() const { return _contentLayer; }

protected:
    void update(float seconds) override;

private:
    float offset() const { return _contentLayer.position().y; }
    int topRow() const;
    void drag(const engine::Touch& touch);
    void release();
    void checkDest();
    void shadeItems();
    void glide();
    void settle();
    void springBack();

    engine::Node& _contentLayer;
    /// In points a tick.
    float _speed = 0;
    std::optional<float> _destination;
    bool _hasMoved = false;
    bool _isMoving = false;
    bool _isScrolling = false;
};

}  // namespace ui
