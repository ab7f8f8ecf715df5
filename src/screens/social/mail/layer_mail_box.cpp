/*
 * Works on its own list of requests, taken when the popup opens, and hands the answered ones to
 * the mailbox. A single answer goes through takeRequest(), which removes the entry, reloads the
 * table and closes the popup after the last one; accepting all passes the whole list on at once.
 * showEmpty() clears the content, the table with it, so _list is null from then on. On leaving,
 * onExit() brings the mail icon up to date.
 */
#include "screens/social/mail/layer_mail_box.h"

#include <algorithm>

#include "player/services.h"
#include "res/social.h"
#include "screens/social/widgets/avator_sprite.h"
#include "screens/social/widgets/parts.h"
#include "ui/kit.h"
#include "ui/kit/list.h"

namespace screens {
namespace {

using namespace ui;
using player::FriendRequest;
using player::MessageType;

constexpr engine::Size kAnswerSize{120, 50};
constexpr float kAnswerX = 172;
constexpr float kPictureSide = 50;
constexpr engine::Vec2 kPictureAt{58, -12};
/// The count of lives ends a little short of the answer button, with its picture just before it.
constexpr float kCountRight = kAnswerX - kAnswerSize.width / 2 - 8;

// What a row shows for one type of mail; describe() looks it up by `type`.
struct MailLook {
    MessageType type;
    std::string_view words;
    std::string_view picture;
    /// Lives are counted: "x1".
    bool isCounted = false;
};

constexpr MailLook kLooks[] = {
    {MessageType::acceptFriend, res::text::mail_tip1, res::BEFRIEND},
    {MessageType::sendLife, res::text::mail_tip2, res::ENERGY1, true},
    {MessageType::giveLife, res::text::mail_tip3, res::ENERGY1, true},
    {MessageType::sendUnlock, res::text::mail_tip4, res::MAILUNLOCK},
};

void describe(engine::Node& row, const FriendRequest& request) {
    addAvatar(row, {-190, 2}, request.info, 78);
    addPlayerName(row, {-142, 28}, *request.info, 240);
    const auto look = std::ranges::find(kLooks, request.type, &MailLook::type);
    // A type without an entry in kLooks gets a row with just the avatar and the name.
    if (look == std::end(kLooks)) return;
    addText(row, {-142, -16}, text(look->words), kBody.sized(19).colored(ink::kTeal).within({168, 52}).left());
    engine::Vec2 pictureAt = kPictureAt;
    if (look->isCounted) {
        const MyLabel& count = addText(row, {kCountRight, kPictureAt.y}, "x" + std::to_string(request.number),
                                       kOutlined.sized(22).right());
        // Only a wide count pushes the picture left. The count ends at 172 - 60 - 8 = 104, so one
        // 30 wide puts the picture at 104 - 30 - 25 = 49; up to a width of 21 it stays at 58.
        pictureAt.x = std::min(pictureAt.x, kCountRight - count.width() - kPictureSide / 2);
    }
    addPicture(row, pictureAt, look->picture, kPictureSide);
}

player::Mailbox& mailbox() {
    return services().player.mailbox;
}

}  // namespace

LayerMailBox::LayerMailBox()
    : _requests(services().player.requestManager.getRequests()),
      _content(addGroup(addPanel({566, 730}, text(res::text::inbox)), {})) {
    setTag(frame::LayerTag::layerMailBox);
    // The letter goes on the panel and not in _content, so it stays when showEmpty() clears the
    // content.
    addPicture(*_content.parent(), {-112, 366}, res::MAIL_LETTER, 56).setRotation(-14);
    if (_requests.empty()) {
        showEmpty();
        return;
    }
    _list = &addList(_content, {0, 34}, {496, 514},
                     {.height = 122,
                      .count = [this] { return static_cast<int>(_requests.size()); },
                      .fill = [this](engine::Node& row, int index) { fillRow(row, index); }});
    addButton(_content, {0, -284}, {.text = text(res::text::accept_all), .size = kLargeButton},
              [this] { dealAcceptAll(); });
}

void LayerMailBox::fillRow(engine::Node& row, int index) {
    const FriendRequest& request = _requests.at(static_cast<std::size_t>(index));
    const bool isApplication = request.type == MessageType::acceptFriend;
    describe(row, request);

    // The handlers keep the row's index, not the request. Each removal shifts the later entries,
    // so takeRequest() reloads the table to have the rows filled with fresh indices.
    NodeButton& acceptButton =
        addButton(row, {kAnswerX, isApplication ? 27.F : 0.F},
                  {.text = text(res::text::mail_accept), .size = kAnswerSize}, [this, index] { accept(index); });
    // canAccept() is asked when the row is filled, hasRoomFor() only at the tap: a lack of room
    // leaves the button enabled, and accept() answers with a tip.
    if (!mailbox().canAccept(request)) acceptButton.disable();
    if (!isApplication) return;
    addButton(row, {kAnswerX, -25},
              {.text = text(res::text::mail_ignore), .color = ButtonColor::blue, .size = kAnswerSize},
              [this, index] { mailbox().ignore(takeRequest(index)); });
}

void LayerMailBox::accept(int index) {
    // The check comes before takeRequest(), so a request without room keeps its place in the list.
    if (!mailbox().hasRoomFor(_requests.at(static_cast<std::size_t>(index)))) {
        return services().customManager.showTips(text(res::text::mail_tip_full));
    }
    mailbox().accept(takeRequest(index));
}

FriendRequest LayerMailBox::takeRequest(int index) {
    // This has to be a copy, since the erase below destroys the entry.
    FriendRequest request = _requests.at(static_cast<std::size_t>(index));
    _requests.erase(_requests.begin() + index);
    // The reload comes before showEmpty(), which sets _list to null.
    _list->reload();
    if (_requests.empty()) {
        showEmpty();
        closeLayer();
    }
    return request;
}

void LayerMailBox::dealAcceptAll() {
    // std::exchange() hands over the whole list and leaves _requests empty, so no entry is passed
    // on twice.
    const std::size_t overBag = mailbox().acceptAll(std::exchange(_requests, {}));
    showEmpty();
    closeLayer();
    if (overBag > 0) services().customManager.showTips(text(res::text::mail_tip_full));
}

void LayerMailBox::showEmpty() {
    _content.removeAllChildren();
    _list = nullptr;
    addEmptyNotice(addInset(_content, {0, -18}, {496, 618}), {}, res::NOMAIL, text(res::text::no_mail));
}

void LayerMailBox::onExit() {
    PopLayer::onExit();
    const CustomManager& hub = services().customManager;
    // The manager's count decides here, not _requests, which is only the list as this popup took
    // it.
    if (services().player.requestManager.getRequestCount() == 0) hub.hideIcon(MapIcon::mail);
    hub.updateMainFrameIcon();
}

}  // namespace screens
