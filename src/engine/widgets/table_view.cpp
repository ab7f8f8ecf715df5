/*
 * Keeps nodes only for the cells in view. `reload` adds up the cell lengths into `_edges` and sets
 * the content length, which leads through `setOffset` to `onScroll`; that drops and makes cells,
 * as it does after each later movement. `_edges` holds one entry more than there are cells and is
 * never empty.
 */
#include "engine/widgets/table_view.h"

namespace engine {

// The base constructor already scrolls, but at that point the call reaches the base class's
// `onScroll`, not the one here, whose members don't exist yet.
TableView::TableView(Size viewSize, Axis axis, TableSource source)
    : ScrollView(viewSize, axis), _source(std::move(source)) {}

void TableView::reload() {
    // Emptying the map makes the `onScroll` below build every visible cell anew, as it keeps those
    // it finds.
    for (const auto& [index, cell] : std::exchange(_cells, {})) {
        if (cell) cell->removeFromParent();
    }
    _edges = {0};
    for (int index = 0, count = _source.count(); index < count; ++index) {
        _edges.push_back(_edges.back() + _source.cellLength(index));
    }
    setContentLength(_edges.back());
}

Node* TableView::cell(int index) const {
    const auto found = _cells.find(index);
    return found == _cells.end() ? nullptr : found->second.get();
}

float TableView::offsetOf(int index) const {
    // An index below 0 gives 0, and one past the end gives the content's length.
    return _edges[std::min(static_cast<std::size_t>(std::max(0, index)), _edges.size() - 1)];
}

void TableView::onScroll() {
    const auto starts = _edges.begin();
    const auto ends = _edges.begin() + 1;
    // With edges 0, 40, 100 and 150, an offset of 40 and a view of 60, `first` is 1 and `limit` is
    // 2: cells that only touch the view are left out.
    const auto first = static_cast<int>(std::upper_bound(ends, _edges.end(), offset()) - ends);
    const auto limit = static_cast<int>(std::lower_bound(starts, _edges.end() - 1, offset() + viewLength()) - starts);

    // Goes through a copy, because the loop erases from the map.
    for (const auto& [index, cell] : std::map(_cells)) {
        if (index >= first && index < limit) continue;
        _cells.erase(index);
        if (cell) cell->removeFromParent();
    }
    // The source's data may have shrunk since the last reload.
    for (int index = first; index < limit; ++index) {
        if (!_cells.contains(index) && index < _source.count()) makeCell(index);
    }
}

void TableView::makeCell(int index) {
    const float start = offsetOf(index);
    const float end = offsetOf(index + 1);
    // Offsets count from the top but positions from the bottom: with those edges, cell 1 lies at
    // 150 - 100 = 50.
    const Rect area = axis() == Axis::vertical ? Rect{0, _edges.back() - end, width(), end - start}
                                               : Rect{start, 0, end - start, height()};
    Node& cell = content().addAt(index);
    cell.setPosition(area.origin());
    cell.setContentSize(area.size());
    cell.setCascadeOpacity(true);
    // Entered before the source fills it, so `cell(index)` already finds it during that call.
    _cells[index] = cell;
    _source.fillCell(cell, index);
}

}  // namespace engine
