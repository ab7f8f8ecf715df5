/*
 * Runs the tick-and-send part of a popup: a Selection holds who is ticked, and each change of it
 * ends in checkSelected(), which redraws the subclass's tiles and the select-all box from that
 * state. A subclass has to call addControls() before offer(), because checkSelected() uses the
 * Send button.
 */
#include "screens/social/friends/friend_picker.h"

#include "res/social.h"
#include "screens/social/widgets/parts.h"
#include "ui/kit.h"

namespace screens {

using namespace ui;

FriendPicker::FriendPicker(frame::LayerTag tag, std::string_view title)
    : _panel(addPanel({566, 730}, title)), _selectAll(addGroup(_panel, {-118, -200}, {250, 66})) {
    setTag(tag);
}

void FriendPicker::addControls(float sendX, bool needsTick) {
    _sendNeedsTick = needsTick;
    _send = &addButton(_panel, {sendX, kButtonsY}, {.text = text(res::text::send_request), .size = {230, 76}},
                       [this] { send(_selection.tickedIds()); });
}

void FriendPicker::offer(player::Cards cards, bool isTicked) {
    _selection = Selection(std::move(cards));
    _selection.setSelectAll(isTicked);
    checkSelected();
}

void FriendPicker::bindTile(engine::Node& tile, engine::Vec2 boxAt, int index) {
    makeTickable(tile, boxAt, _selection.isTick(index), [this, index] {
        _selection.toggle(index);
        checkSelected();
    });
}

void FriendPicker::checkSelected() {
    drawTiles();
    // Reads as (anyone ticked || no tick needed) ? enable : disable, so a Send that needs no tick
    // stays enabled even with an empty list.
    _selection.isAnySelected() || !_sendNeedsTick ? _send->enable() : _send->disable();

    _selectAll.removeAllChildren();
    addText(_selectAll, {-56, 0}, text(res::text::selectall), kBody.fitting(180).left());
    makeTickable(_selectAll, {-92, 0}, _selection.isAllSelected(), [this] {
        _selection.setSelectAll(!_selection.isAllSelected());
        checkSelected();
    });
}

}  // namespace screens
