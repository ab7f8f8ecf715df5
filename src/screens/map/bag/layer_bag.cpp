/*
 * Shows the player's bag as a scrolling grid and opens a DescSprite for the cell that is tapped.
 * refreshBag lists the holdings anew and refills the cells, at the start, when checkLimit reports
 * something and after a bag is used. Cells and entries share their index, which is how a touch
 * leads to an entry and the entry to its bubble.
 */
#include "screens/map/bag/layer_bag.h"

#include <algorithm>
#include <cmath>

#include "engine/events/events.h"
#include "player/amounts.h"
#include "player/services.h"
#include "res/board.h"
#include "res/meta.h"
#include "screens/map/bag/desc_sprite.h"
#include "ui/kit.h"
#include "ui/lists/scroll_bar.h"

namespace screens {
namespace {

using namespace ui;

constexpr engine::Size kPanelSize{560, 640};
constexpr engine::Vec2 kGridPlace{0, -20};
constexpr engine::Size kInsetSize{484, 524};
constexpr engine::Size kViewSize{464, 512};
constexpr engine::Size kRowSize{464, 114};
constexpr engine::Size kCellSize{108, 108};
// Five rows of 114 take 570 points, more than the 512 in view, so the grid has to scroll.
constexpr int kRows = 5;
constexpr int kColumns = 4;
/// A finger that has moved this far up or down is scrolling.
constexpr float kDragDistance = 5;

// In a cell.
constexpr engine::Vec2 kPicturePlace{0, 14};
constexpr float kPictureSide = 68;
constexpr engine::Vec2 kLimitPlace{-34, 34};
constexpr engine::Vec2 kCountPlace{46, -33};
constexpr engine::Vec2 kBubbleOffset{0, -58};

player::UserData& profile() {
    return services().player.userData;
}

ScrollBar& addGrid(engine::Node& panel) {
    return placeAt(addInset(panel, kGridPlace, kInsetSize).add<ScrollBar>(ScrollBar::Type::DU, kViewSize, kRowSize),
                   {});
}

void fillCell(engine::Node& cell, const player::BagEntry& entry) {
    addCard(cell, {}, kCellSize);
    addPicture(cell, kPicturePlace, entry.type ? pictureOf(*entry.type) : res::EGG, kPictureSide);
    if (entry.expiry) addPicture(cell, kLimitPlace, res::LIMIT, 32);
    addText(cell, kCountPlace, "×" + std::to_string(player::shownCount(entry.count)),
            kHeading.sized(23).right().fitting(92));
}

}  // namespace

// The grid is built inside the panel, so _panel must stay declared before _scroll.
LayerBag::LayerBag() : _panel(addPanel(kPanelSize, text(res::text::baggage))), _scroll(addGrid(_panel)) {
    // The cells must exist before refreshBag, which cuts the entries down to their number.
    addCells();
    refreshBag();
    listenToTouches();
    scheduleUpdate();
}

void LayerBag::addCells() {
    for (int row = 0; row < kRows; ++row) {
        engine::Node& line = _scroll.addItem();
        for (int column = 0; column < kColumns; ++column) _cells.push_back(&addPicture(line, {}, res::BAG_CELL));
        // The gap between columns is what a row leaves free above and below a card: 114 - 108 = 6
        // points.
        arrangeRow(line, kRowSize.height - kCellSize.height);
    }
}

void LayerBag::refreshBag() {
    _entries = player::listBag(profile());
    // Keeps at most 20 entries, so that an index into _entries is valid in _cells too.
    _entries.resize(std::min(_entries.size(), _cells.size()));
    for (engine::Node* cell : _cells) cell->removeAllChildren();
    for (std::size_t index = 0; index < _entries.size(); ++index) fillCell(*_cells[index], _entries[index]);
}

void LayerBag::update(float) {
    if (!profile().boosters.checkLimit()) return;
    // The bubble goes first, as the entry that it describes may be gone or have moved to another
    // cell.
    removeDes();
    refreshBag();
}

void LayerBag::listenToTouches() {
    const auto began = [this](const engine::Touch&) {
        // A touch counts as a tap until it moves too far. It is shared so that the grid can scroll
        // under the same finger.
        _isDrag = false;
        removeDes();
        return engine::Claim::share;
    };
    const auto moved = [this](const engine::Touch& touch) {
        // Once set, this holds until the next touch: a finger that goes up 8 points and comes back
        // still ends as a drag.
        _isDrag = _isDrag || std::abs(touch.location.y - touch.start.y) > kDragDistance;
    };
    const auto ended = [this](const engine::Touch& touch) { onTouchEnded(touch); };
    const auto wheel = [this](const engine::Wheel&) {
        removeDes();
        return false;
    };
    // On a node in front of the grid and behind the bubble.
    keep(engine::events().onTouch(_panel.add(), {.began = began, .moved = moved, .ended = ended, .wheel = wheel}));
}

void LayerBag::onTouchEnded(const engine::Touch& touch) {
    // Cells scrolled out of view keep a place beyond the grid's edge, so the touch must lie within
    // the grid itself as well.
    if (_isDrag || !_scroll.containsWorldPoint(touch.location)) return;
    // Goes through the filled cells only; a tap on an empty one shows nothing.
    for (std::size_t index = 0; index < _entries.size(); ++index) {
        if (_cells[index]->containsWorldPoint(touch.location)) showDescrip(index);
    }
}

void LayerBag::showDescrip(std::size_t index) {
    removeDes();
    const player::BagEntry& entry = _entries[index];
    // The type is copied because refreshBag replaces the entries while the bubble can stay open.
    // Reading it unchecked relies on DescSprite, which adds the button only to an entry that has a
    // type.
    auto& bubble = _panel.add<DescSprite>(entry, [this, type = entry.type] { use(*type); });
    // Called after add, since hangFrom reads the parent's width.
    bubble.hangFrom(_panel.toLocal(_cells[index]->worldPosition()) + kBubbleOffset);
    _desBack = bubble;
}

void LayerBag::removeDes() {
    if (_desBack) _desBack->removeFromParent();
}

void LayerBag::use(core::ToolType bag) {
    if (player::tryEnergyBag(profile(), bag) == player::BagUse::notNeeded) {
        // Nothing was used up, so the grid and the bubble stay as they are.
        return services().customManager.showTips(text(res::text::fullheart));
    }
    // While bags of this type remain, the bubble stays open for the next use.
    if (profile().energyBags.getEnergyBagNum(bag) <= 0) removeDes();
    refreshBag();
}

}  // namespace screens
