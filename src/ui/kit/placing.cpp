/*
 * Creates the basic nodes of the interface and lays them out. A new node joins its parent before
 * it is placed, because placeAt reads the parent's size; the parent must therefore have its own
 * size by then. A pill keeps its backing at z-order -1, which is what makes arrangeRow pass over
 * it when the pill's contents are set in a row.
 */
#include "ui/kit/placing.h"

#include <algorithm>

#include "engine/scene/nine_slice.h"
#include "engine/scene/sprite.h"

namespace ui {

engine::Node& addGroup(engine::Node& parent, engine::Vec2 at, engine::Size size) {
    engine::Node& group = parent.add();
    group.setContentSize(size);
    group.setAnchor(engine::anchor::kCenter);
    group.setCascadeOpacity(true);
    group.setCascadeColor(true);
    return placeAt(group, at);
}

engine::Sprite& addPicture(engine::Node& parent, engine::Vec2 at, std::string_view picture) {
    auto& sprite = parent.add<engine::Sprite>(picture);
    sprite.setCascadeOpacity(true);
    sprite.setCascadeColor(true);
    return placeAt(sprite, at);
}

engine::Sprite& addPicture(engine::Node& parent, engine::Vec2 at, std::string_view picture, float side) {
    engine::Sprite& sprite = addPicture(parent, at, picture);
    const float longest = std::max(sprite.width(), sprite.height());
    // A picture without a size is left as it is, which avoids dividing by zero. One of 200 by 100
    // with a side of 50 gets the factor 0.25 and becomes 50 by 25.
    if (longest > 0) sprite.setContentSize(sprite.contentSize() * (side / longest));
    return sprite;
}

engine::NineSlice& addFrame(engine::Node& parent, engine::Vec2 at, std::string_view picture, engine::Size size) {
    auto& frame = parent.add<engine::NineSlice>(picture, size);
    frame.setCascadeColor(true);
    return placeAt(frame, at);
}

engine::Node& addPill(engine::Node& parent, engine::Vec2 at, std::string_view picture, engine::Size size) {
    engine::Node& pill = addGroup(parent, at, size);
    auto& back = placeAt(pill.addAt<engine::NineSlice>(-1, picture), {});
    const float scale = size.height / std::max(back.height(), 1.F);
    // Divides by the scale that is set next, so that both together give the wanted size. If the
    // slice starts 40 high, a pill of 200 by 60 has scale 1.5 and content of about 133 by 40.
    back.setContentSize(size / scale);
    back.setScale(scale);
    return pill;
}

float arrangeRow(engine::Node& node, float gap) {
    std::vector<engine::Node*> items = node.children();
    std::erase_if(items, [](const engine::Node* item) { return !item->isVisible() || item->zOrder() < 0; });
    if (items.empty()) return 0;

    // Starting at minus one gap cancels the gap added after the last item: widths of 30 and 50
    // with a gap of 10 give 90.
    float width = -gap;
    for (const engine::Node* item : items) width += item->boundingBox().width + gap;
    float left = (node.width() - width) / 2;
    for (engine::Node* item : items) {
        const engine::Rect box = item->boundingBox();
        // Moves the item by the distance between its box and the wanted left edge, so items with
        // different anchors still line up.
        item->setPositionX(item->position().x + left - box.x);
        left += box.width + gap;
    }
    return width;
}

void shrinkToWidth(engine::Node& node, float width, float room) {
    node.setScale(width > room ? room / width : 1);
}

}  // namespace ui
