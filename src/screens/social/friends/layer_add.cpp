/*
 * Loads strangers and shows them in a grid of two columns. The constructor, the refresh event and
 * a finished send all enter through refresh(), which shows the spinner and starts a load; one of
 * two callbacks then shows the players or a notice. Each step goes through show(), which stores
 * the state before offer(), because offer() leads to drawTiles(), and that reads it.
 */
#include "screens/social/friends/layer_add.h"

#include "engine/events/events.h"
#include "frame/constants/event_names.h"
#include "player/services.h"
#include "res/level.h"
#include "res/social.h"
#include "screens/social/widgets/avator_sprite.h"
#include "screens/social/widgets/parts.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace ui;

/// The grid has one more place, in which a longer list gets the tile that asks for others.
constexpr int kMaxStrangers = 7;
constexpr engine::Size kTileSize{236, 102};
constexpr engine::Vec2 kTilePitch{242, 108};

}  // namespace

LayerAdd::LayerAdd()
    : FriendPicker(frame::LayerTag::layerAdd, text(res::text::addFriend)),
      _grid(addInset(panel(), kListPlace, kListSize)) {
    addControls(0, true);
    keep(engine::events().on(frame::EVENT_REFRESH_ADD, [this] { refresh(); }));
    refresh();
}

void LayerAdd::refresh() {
    // A refresh during a load is dropped, so two loads never overlap.
    if (_state == State::loading) return;
    // The state changes before the request starts, so that the result of a callback is what stays,
    // however soon it comes.
    show(State::loading, {});
    services().player.randomFriendsManager.loadStranger(
        _lifetime.guard([this](const player::Cards& strangers) { show(State::idle, strangers); }),
        _lifetime.guard([this] { show(State::failed, {}); }));
}

void LayerAdd::show(State state, player::Cards strangers) {
    _state = state;
    // Eight strangers give seven tiles and the refresh tile, while exactly seven give no refresh
    // tile. The flag has to be set before the resize, which drops the surplus that it tests for.
    _hasMore = std::ssize(strangers) > kMaxStrangers;
    if (_hasMore) strangers.resize(kMaxStrangers);
    offer(std::move(strangers), false);
}

void LayerAdd::drawTiles() {
    _grid.removeAllChildren();
    if (_state == State::loading) {
        addSpinner(_grid, {}, res::FRIENDS_LOADING, 96);
    } else if (selection().size() == 0) {
        const auto reason = _state == State::failed ? res::text::network_error : res::text::no_strangers;
        addEmptyNotice(_grid, {}, res::NOFRIEND, text(reason));
    }
    for (int index = 0; index < selection().size(); ++index) addStrangerTile(index);
    if (_hasMore) addRefreshTile();
}

engine::Node& LayerAdd::addTile(int position) {
    const auto column = static_cast<float>(position % 2);
    const int rowNumber = position / 2;
    const auto row = static_cast<float>(rowNumber);
    // Positions run left to right, then down. Position 0 is at (-121, 162); position 7 is column 1
    // of row 3, at (0.5 * 242, -1.5 * 108) = (121, -162).
    return addCard(_grid, {(column - 0.5F) * kTilePitch.x, (1.5F - row) * kTilePitch.y}, kTileSize);
}

void LayerAdd::addStrangerTile(int index) {
    const player::Card& card = selection().card(index);
    engine::Node& tile = addTile(index);
    addAvatar(tile, {-76, 2}, card, 64);
    addPlayerName(tile, {-38, 24}, *card, 148, kPlayerName.sized(19).left());
    addLevelLine(tile, {-38, -14}, *card, 94);
    bindTile(tile, {85, -16}, index);
}

void LayerAdd::addRefreshTile() {
    engine::Node& tile = addTile(kMaxStrangers);
    addPicture(tile, {-76, 2}, res::REFRESH_STRANGER);
    addText(tile, {36, 2}, text(res::text::rearrange), kHeading.sized(24).fitting(140));
    makeTappable(tile, [] { services().customManager.RefreshAdd(); });
}

void LayerAdd::send(const player::GameIds& ids) {
    if (ids.empty()) return;
    const auto onSent = [this] {
        services().customManager.addLayerSendTip(text(res::text::applications_sent));
        refresh();
    };
    services().player.randomFriendsManager.sendAddFriendInfo(ids, _lifetime.guard(onSent));
}

}  // namespace screens
