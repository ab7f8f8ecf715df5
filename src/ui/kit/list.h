#pragma once

#include <functional>

#include "engine/widgets/table_view.h"
#include "ui/kit/panel.h"

namespace ui {

struct ListRows {
    float height = 100;
    std::function<int()> count{};
    /// Fills the card of one row, counted from 0, whenever it comes into view.
    std::function<void(engine::NineSlice& card, int index)> fill{};
};

/// A scrolling list of cards in an inset, showing its rows at once. `reload` it when they have changed.
engine::TableView& addList(engine::Node& parent, engine::Vec2 at, engine::Size size, ListRows rows,
                           Skin skin = Skin::normal);

}  // namespace ui
