#pragma once

#include <functional>
#include <map>

#include "engine/widgets/scroll_view.h"

namespace engine {

/// What a table shows. Indexes count from 0, at the top or the left.
struct TableSource {
    std::function<int()> count{};
    /// A cell's height, or its width in a horizontal table.
    std::function<float(int index)> cellLength{};
    /// Fills an empty cell, which has its size and place already.
    std::function<void(Node& cell, int index)> fillCell{};
};

/// A scrolling list whose cells exist only while they are in view.
class TableView : public ScrollView {
public:
    /// Shows nothing until the first `reload`.
    TableView(Size viewSize, Axis axis, TableSource source);

    /// Asks the source again and makes the cells afresh, keeping the offset as far as the content reaches.
    void reload();

    /// Null while the cell is out of view.
    Node* cell(int index) const;
    /// The offset at which that cell is the first in view.
    float offsetOf(int index) const;

protected:
    void onScroll() override;

private:
    void makeCell(int index);

    TableSource _source;
    /// Where each cell starts, and where the last one ends.
    std::vector<float> _edges{0};
    std::map<int, Handle<Node>> _cells;
};

}  // namespace engine
