/*
 * Keeps the ticks as a set of cards beside the list, so a tick belongs to a card and not to its
 * place.
 */
#include "screens/social/friends/selection.h"

namespace screens {

player::GameIds Selection::tickedIds() const {
    player::GameIds ids;
    for (const player::Card& each : _cards) {
        if (_ticked.contains(each)) ids.push_back(each->getGameId());
    }
    return ids;
}

void Selection::toggle(int index) {
    // erase() returns 0 if the card was not ticked, and only then is it inserted.
    if (_ticked.erase(card(index)) == 0) _ticked.insert(card(index));
}

void Selection::setSelectAll(bool isTicked) {
    _ticked.clear();
    if (isTicked) _ticked.insert(_cards.begin(), _cards.end());
}

void Selection::removeTicked() {
    std::erase_if(_cards, [this](const player::Card& each) { return _ticked.contains(each); });
    _ticked.clear();
}

}  // namespace screens
