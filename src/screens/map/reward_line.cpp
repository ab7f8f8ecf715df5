/*
 * Builds the caption, the picture and the amount as one row and returns the row's node, so that a
 * caller can move all three together.
 */
#include "screens/map/reward_line.h"

#include "res/meta.h"
#include "ui/kit.h"

namespace screens {

engine::Node& addRewardLine(engine::Node& parent, engine::Vec2 at, player::Goods goods, const ui::TextLook& look) {
    using namespace ui;
    TextLook centred = look;
    centred.align = engine::HAlign::center;
    engine::Node& line = addGroup(parent, at);
    addText(line, {}, text(res::text::reward), centred);
    addPicture(line, {}, pictureOf(goods.type), look.size * 1.6F);
    addText(line, {}, "×" + std::to_string(goods.count), centred);
    const float width = arrangeRow(line, look.size / 4);
    // `at` is the left end of a left-aligned row: a width of 100 shifts the centred row by 50.
    // Other alignments leave it centred on `at`.
    return look.align == engine::HAlign::left ? placeAt(line, at + engine::Vec2{width / 2, 0}) : line;
}

}  // namespace screens
