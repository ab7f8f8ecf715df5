/*
 * Takes the ranking once into _entries and switches one popup between looking and removing. Both
 * bottom buttons are made blank, and setRemoveMode() gives them their words and colours. What a
 * row shows depends on _isRemoving and the ticks, so a change of either ends in showSelection(),
 * which reloads the list. Removing passes the ids to the manager and takes the same entries out of
 * _entries, without fetching a new ranking.
 */
#include "screens/social/friends/layer_addfriend.h"

#include "engine/events/events.h"
#include "frame/constants/event_names.h"
#include "player/services.h"
#include "res/social.h"
#include "screens/social/widgets/avator_sprite.h"
#include "screens/social/widgets/parts.h"
#include "ui/kit.h"
#include "ui/kit/list.h"

namespace screens {
namespace {

using namespace ui;

constexpr engine::Size kButtonSize{230, 76};
constexpr std::string_view kMedals[] = {res::MEDAL1, res::MEDAL2, res::MEDAL3};

void addRank(engine::Node& row, engine::Vec2 at, int index) {
    // Indices 0 to 2 get a medal; index 3 is the first with a number, "4".
    if (index < std::ssize(kMedals)) {
        addPicture(row, at, kMedals[index]);
    } else {
        addText(row, at, std::to_string(index + 1), kHeading.colored(ink::kFaint).fitting(52));
    }
}

}  // namespace

LayerAddfriend::LayerAddfriend() : _entries(services().player.randomFriendsManager.getRanking()) {
    setTag(frame::LayerTag::layerAddfriend);
    Panel& panel = addPanel({566, 730}, text(res::text::myFriend));
    _list = &addList(panel, {0, 34}, {496, 514},
                     {.height = 94,
                      .count = [this] { return _entries.size(); },
                      .fill = [this](engine::NineSlice& row, int index) { fillRow(row, index); }});
    // The ranking includes the player, so a single entry means that there are no friends.
    if (_entries.size() == 1) addEmptyNotice(panel, {0, -20}, res::NOFRIEND, text(res::text::no_friends));

    _modeSwitch = &addBlankButton(panel, {-124, -284}, kButtonSize, [this] { setRemoveMode(!_isRemoving); });
    // The mode is read at the tap, so this one handler serves both modes.
    _action = &addBlankButton(panel, {124, -284}, kButtonSize,
                              [this] { _isRemoving ? removeTicked() : services().customManager.addLayerAdd(); });
    setRemoveMode(false);
    keep(engine::events().on(frame::EVENT_CLOSE_ADDFRIEND, [this] { closeLayer(); }));
}

void LayerAddfriend::fillRow(engine::NineSlice& row, int index) {
    const player::Card& card = _entries.card(index);
    if (isOwn(*card)) addFrame(row, {}, res::ROW_MINE, row.contentSize());
    addRank(row, {-204, 2}, index);
    addAvatar(row, {-138, 2}, card, 68);
    addPlayerName(row, {-94, 17}, *card, 200);
    addLevelLine(row, {-94, -13}, *card, 200);

    // The player's own row keeps its stars in remove mode and gets no tick box, so the player can
    // never be among those removed.
    if (!_isRemoving || isOwn(*card)) {
        addPicture(row, {136, 3}, res::STARYELLOW, 40);
        addText(row, {160, 2}, std::to_string(card->getGameStar()), kOutlined.sized(26).fitting(66).left());
        return;
    }
    makeTickable(row, {196, 2}, _entries.isTick(index), [this, index] {
        _entries.toggle(index);
        showSelection();
    });
}

void LayerAddfriend::setRemoveMode(bool isRemoving) {
    _isRemoving = isRemoving;
    // Ticks are dropped both on entering and on leaving the mode, so a cancelled choice does not
    // come back the next time.
    _entries.setSelectAll(false);
    _action->enable();
    restyleButton(*_action, {.text = text(isRemoving ? res::text::remove_friends : res::text::addFriend),
                             .color = isRemoving ? ButtonColor::red : ButtonColor::green,
                             .size = kButtonSize});
    restyleButton(*_modeSwitch, {.text = text(isRemoving ? res::text::cancel : res::text::manage_friends),
                                 .color = ButtonColor::blue,
                                 .size = kButtonSize});
    showSelection();
}

void LayerAddfriend::showSelection() {
    _list->reload();
    _isRemoving && !_entries.isAnySelected() ? _action->disable() : _action->enable();
}

void LayerAddfriend::removeTicked() {
    // The ids have to be read first: _entries.removeTicked() clears the ticks, and after it
    // tickedIds() would be empty.
    services().player.randomFriendsManager.delFriend2(_entries.tickedIds());
    _entries.removeTicked();
    setRemoveMode(false);
}

}  // namespace screens
