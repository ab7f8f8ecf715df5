/*
 * Lists friends one to a row with tick boxes, and sends a request to the ticked ones. Without
 * friends the constructor builds a notice and a button instead and returns early: _list stays
 * null, and neither addControls() nor offer() runs, so nothing leads to drawTiles().
 */
#include "screens/social/friends/layer_send_ask_lives.h"

#include "player/services.h"
#include "res/social.h"
#include "screens/social/widgets/avator_sprite.h"
#include "screens/social/widgets/parts.h"
#include "ui/kit.h"
#include "ui/kit/list.h"

namespace screens {

using namespace ui;

LayerSendAskLives::LayerSendAskLives(LivesRequest kind)
    : FriendPicker(kind == LivesRequest::ask ? frame::LayerTag::layerAskLives : frame::LayerTag::layerSendLives,
                   text(kind == LivesRequest::ask ? res::text::asklives : res::text::sendlives)) {
    player::RandomFriendsManager& friends = services().player.randomFriendsManager;
    if (friends.getFriendDatas().empty()) {
        addNoFriends();
        return;
    }
    friends.recheckFriendsInfo();
    _list = &addList(panel(), kListPlace, kListSize,
                     {.height = 94,
                      .count = [this] { return selection().size(); },
                      .fill = [this](engine::Node& row, int index) { fillRow(row, index); }});
    addControls(0, true);
    // offer() reloads the table and sets the state of Send, so both have to exist by now.
    offer(friends.getFriendDatas(), true);
}

void LayerSendAskLives::addNoFriends() {
    // The top is level with that of the list, 36 + 255 = 66 + 225 = 291. The inset reaches lower,
    // over the place of the select-all box, which stays empty here.
    addEmptyNotice(addInset(panel(), {0, 36}, {kListSize.width, 510}), {}, res::NOFRIEND, text(res::text::no_friends));
    addButton(panel(), {0, kButtonsY}, {.text = text(res::text::addFriend), .size = kLargeButton},
              [] { services().customManager.addLayerAdd(); });
}

void LayerSendAskLives::fillRow(engine::Node& row, int index) {
    const player::Card& card = selection().card(index);
    addAvatar(row, {-128, 2}, card, 68);
    addPlayerName(row, {-82, 2}, *card, 240);
    addPicture(row, {196, 2}, res::ENERGY1, 62);
    bindTile(row, {-200, 2}, index);
}

void LayerSendAskLives::drawTiles() {
    _list->reload();
}

void LayerSendAskLives::send(const player::GameIds& ids) {
    if (closeLayer() && !ids.empty()) services().player.randomFriendsManager.sendMessageAskForLife(ids);
}

}  // namespace screens
