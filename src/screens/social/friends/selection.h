#pragma once

#include <set>

#include "player/friends/card.h"

namespace screens {

/// Players on show, some of them ticked.
class Selection {
public:
    explicit Selection(player::Cards cards = {}) : _cards(std::move(cards)) {}

    int size() const { return static_cast<int>(_cards.size()); }
    const player::Card& card(int index) const { return _cards.at(static_cast<std::size_t>(index)); }

    bool isTick(int index) const { return _ticked.contains(card(index)); }
    bool isAnySelected() const { return !_ticked.empty(); }
    /// False when there is nobody.
    bool isAllSelected() const { return isAnySelected() && _ticked.size() == _cards.size(); }
    /// In the order of the list.
    player::GameIds tickedIds() const;

    void toggle(int index);
    void setSelectAll(bool isTicked);
    void removeTicked();

private:
    player::Cards _cards;
    std::set<player::Card> _ticked;
};

}  // namespace screens
