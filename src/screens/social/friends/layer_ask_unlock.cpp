/*
 * Offers friends in a table with up to four tiles to a row, and sends a request to those ticked.
 * The table gets its row count and contents from callbacks that read the selection, so drawTiles()
 * only has to reload it. The constructor makes the table and the controls before offer(), which
 * uses both at once.
 */
#include "screens/social/friends/layer_ask_unlock.h"

#include "player/services.h"
#include "res/social.h"
#include "screens/social/widgets/avator_sprite.h"
#include "screens/social/widgets/parts.h"
#include "ui/kit.h"
#include "ui/kit/list.h"

namespace screens {
namespace {

using namespace ui;

constexpr int kColumns = 4;
constexpr engine::Size kTileSize{116, 138};

}  // namespace

LayerAskUnlock::LayerAskUnlock() : FriendPicker(frame::LayerTag::layerAskUnlock, text(res::text::selectfriends)) {
    // The row count is rounded up: 9 friends give (9 + 3) / 4 = 3 rows, and none give 0.
    _grid = &addList(panel(), kListPlace, kListSize,
                     {.height = kTileSize.height,
                      .count = [this] { return (selection().size() + kColumns - 1) / kColumns; },
                      .fill = [this](engine::Node& row, int rowIndex) { fillRow(row, rowIndex); }});
    addButton(panel(), {-124, kButtonsY},
              {.text = text(res::text::addFriend), .color = ButtonColor::blue, .size = {230, 76}},
              [] { services().customManager.addLayerAdd(); });
    addControls(124, false);
    offer(services().player.randomFriendsManager.getUnlockFriendDatas(), true);
    if (selection().size() == 0) addEmptyNotice(panel(), kListPlace, res::NOFRIEND, text(res::text::no_friends));
}

void LayerAskUnlock::fillRow(engine::Node& row, int rowIndex) {
    const int first = rowIndex * kColumns;
    // The last row stops at the end of the list: with 9 friends, row 2 holds index 8 alone.
    for (int index = first; index < std::min(first + kColumns, selection().size()); ++index) {
        const player::Card& card = selection().card(index);
        engine::Node& tile =
            addGroup(row, {(static_cast<float>(index - first) - 1.5F) * kTileSize.width, 0}, kTileSize);
        addAvatar(tile, {-4, 16}, card, 84);
        addPlayerName(tile, {0, -45}, *card, 106, kPlayerName.sized(18));
        bindTile(tile, {30, -8}, index);
    }
}

void LayerAskUnlock::drawTiles() {
    _grid->reload();
}

void LayerAskUnlock::send(const player::GameIds& ids) {
    // Send works with nobody ticked too, and then just closes the popup. The request goes out only
    // if closeLayer() returns true.
    if (closeLayer() && !ids.empty()) services().player.randomFriendsManager.sendAskUnlock(ids);
}

}  // namespace screens
