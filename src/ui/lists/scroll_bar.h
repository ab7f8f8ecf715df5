#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/clip.h"

namespace ui {

/// A window on to a line of equal items, which follows the finger without gliding. Placed by its centre.
class ScrollBar : public engine::RectClip {
public:
    enum class Type {
        LR,  ///< From left to right.
        DU,  ///< From the top down.
    };

    ScrollBar(Type type, engine::Size viewSize, engine::Size itemSize);

    /// Appends an item, centred in its place.
    engine::Node& addItemSprite(std::unique_ptr<engine::Node> item);
    /// Appends an empty item of the items' size, to be filled.
    engine::Node& addItem();
    void emptyBar();

    /// Slides the items one place to the left, and to the right, even past the ends.
    void moveToLast();
    void moveToNext();
    void setTouchEnabled(bool enabled) { _touchEnabled = enabled; }

    /// How far the view has moved from the first item.
    float offset() const;

private:
    engine::Vec2 step() const;
    float maxOffset() const;
    engine::Vec2 positionFor(float offset) const;
    void scrollBy(float distance, float overscroll);
    void backToNormal();

    Type _type;
    engine::Size _itemSize;
    engine::Node& _contentLayer;
    int _itemCount = 0;
    bool _touchEnabled = true;
};

}  // namespace ui
