#include "ui/kit/list.h"

#include "ui/kit/placing.h"

namespace ui {
namespace {

/// Between the inset's edge and the cards, and between two cards.
constexpr float kSideMargin = 9;
constexpr float kEndMargin = 5;
constexpr float kCardGap = 6;

}  // namespace

engine::TableView& addList(engine::Node& parent, engine::Vec2 at, engine::Size size, ListRows rows, Skin skin) {
    const engine::Size view{size.width, size.height - 2 * kEndMargin};
    const engine::Size card{size.width - 2 * kSideMargin, rows.height - kCardGap};
    const auto fillCell = [card, skin, fill = std::move(rows.fill)](engine::Node& cell, int index) {
        fill(addCard(cell, {}, card, skin), index);
    };
    const engine::TableSource source{std::move(rows.count), [height = rows.height](int) { return height; }, fillCell};
    auto& list = addInset(parent, at, size, skin).add<engine::TableView>(view, engine::Axis::vertical, source);
    list.setPosition(0, kEndMargin);
    list.reload();
    return list;
}

}  // namespace ui
