/*
 * Builds the settings popup from top to bottom and keeps its card in step with the Facebook login.
 * The constructor first adds the nodes, then showIdentity fills in whatever depends on the login;
 * the login and logout callbacks go through that same method. A login also raises a flag that
 * CloseFunc reads to refresh the map.
 */
#include "screens/map/settings/layer_setting.h"

#include "player/services.h"
#include "res/meta.h"
#include "res/social.h"
#include "screens/social/widgets/avator_sprite.h"
#include "screens/social/widgets/facebook_button.h"
#include "ui/controls/simple_button.h"
#include "ui/kit.h"
#include "ui/widgets/audio_sprite.h"

namespace screens {
namespace {

using namespace engine::act;
using namespace ui;

constexpr float kInnerWidth = 460;
constexpr engine::Vec2 kCardPlace{0, 192};
constexpr engine::Size kCardSize{kInnerWidth, 132};
constexpr engine::Vec2 kHintPlace{0, 92};
/// Of the Facebook button, which moves up when the hint above it has gone.
constexpr engine::Vec2 kButtonsPlace{0, 26};
constexpr engine::Vec2 kButtonsPlaceWithoutHint{0, 52};
constexpr engine::Vec2 kCodeButtonOffset{0, -86};
constexpr engine::Size kCodeButtonSize{292, 75};
constexpr engine::Vec2 kSwitchPlace{108, -164};
constexpr engine::Vec2 kLinePlace{0, -226};
constexpr engine::Vec2 kContactPlace{0, -262};

// On the card.
constexpr engine::Vec2 kAvatarPlace{-160, 0};
constexpr engine::Vec2 kNamePlace{58, 0};
constexpr engine::Vec2 kRiseForId{0, 18};
constexpr engine::Size kNameSize{304, 52};
constexpr engine::Vec2 kIdPlace{-76, -34};

void addSwitch(engine::Node& panel, engine::Vec2 at, AudioSprite::Kind kind) {
    auto& toggle = placeAt(panel.add<AudioSprite>(kind), at);
    // Starts at nothing, waits 0.2 s, grows to 1.1 in 0.2 s and settles at 1 in another 0.1 s, so
    // the switch is at full size after half a second.
    toggle.setScale(0);
    toggle.run(sequence(delay(0.2F), actionModel::getScaleSteps({{0.2F, 1.1F}, {0.1F, 1}})));
}

void addContactLine(engine::Node& panel) {
    constexpr TextLook kLook = kBody.sized(22);
    constexpr float kLinkHeight = 48;
    engine::Node& line = addGroup(panel, kContactPlace);
    const auto addQuestion = [&] { addText(line, {}, text(res::text::have_problem), kLook); };
    // The order in which the parts are added is their order in the row, so Japanese has the
    // question before the link and other languages have it after.
    const bool isQuestionFirst = localization().isJapanese();
    if (isQuestionFirst) addQuestion();

    auto& link = line.add<SimpleButton>();
    MyLabel& words = addText(link, {}, text(res::text::contact_us), kLook.colored(ink::kTeal));
    words.setUnderline(true);
    // The link has no picture to take a size from. It gets the width of its words, and a height of
    // 48 to give a finger more room than text of size 22 would.
    link.setContentSize({words.width(), kLinkHeight});
    placeAt(words, {});
    link.setTouchEndCallBack([] { services().player.adsManager.showContact(); });

    if (!isQuestionFirst) addQuestion();
    // The width depends on the language, so the row is measured once all its parts are in, and
    // then fitted to the panel's inner width.
    shrinkToWidth(line, arrangeRow(line, 8), kInnerWidth);
}

}  // namespace

LayerSetting::LayerSetting() {
    setTag(frame::LayerTag::layerSetting);
    Panel& panel = addPanel(kPanelSize, text(res::text::setting));
    addPlayerCard(panel);
    addAccountButtons(panel);
    addSwitch(panel, {-kSwitchPlace.x, kSwitchPlace.y}, AudioSprite::Kind::music);
    addSwitch(panel, kSwitchPlace, AudioSprite::Kind::sound);
    addFrame(panel, kLinePlace, res::SHOPLINE, {kInnerWidth, 4});
    addContactLine(panel);
    // Comes last, since it writes to labels and moves groups that addPlayerCard and
    // addAccountButtons create.
    showIdentity(services().player.facebookManager.hasFacebookLogin());
}

void LayerSetting::addPlayerCard(engine::Node& panel) {
    engine::Node& card = addInset(panel, kCardPlace, kCardSize);
    _avatar = &addAvatar(card, kAvatarPlace, services().player.userData.identity.getFacebookInfo(), 108);
    _nameLine = &addPill(card, kNamePlace, res::PLATE_LIGHT, kNameSize);
    // The text starts 18 inside the pill's left end, at 18 - 152 = -134, and may be 304 - 80 = 224
    // wide, so it ends at 90 at the latest. The pen, 58 wide around x = 128, begins at 99, so a
    // long name does not run under it.
    _name = &addText(*_nameLine, {18 - kNameSize.width / 2, 0}, "", kPlayerName.left().fitting(kNameSize.width - 80));
    _pen = &addIconButton(
        *_nameLine, {kNameSize.width / 2 - 24, 0}, res::ROUND_BLUE,
        [] { services().customManager.addLayerEditProfile(); }, 58);
    addPicture(*_pen, {0, 2}, res::EDIT_PEN, 32);
    _showId = &addText(card, kIdPlace, "", kBody.sized(22).left().fitting(kNameSize.width - 30));
}

void LayerSetting::addAccountButtons(engine::Node& panel) {
    _connectHint = &addGroup(panel, kHintPlace);
    addText(*_connectHint, {}, text(res::text::fb_diamond, player::CloudCopy::kFirstLoginDiamonds), kBody.sized(23));
    addPicture(*_connectHint, {}, res::MAINDIAMOND, 36);
    shrinkToWidth(*_connectHint, arrangeRow(*_connectHint, 6), kInnerWidth);

    // Both buttons hang on one group, so showIdentity can move them with a single placement.
    _accountButtons = &addGroup(panel, kButtonsPlace);
    _accountButtons->add<FacebookButton>(false).popIn(0.3F);
    const ButtonLook look{.text = text(res::text::redeem_title), .size = kCodeButtonSize, .icon = res::GIFTICON};
    addButton(*_accountButtons, kCodeButtonOffset, look, [] { services().customManager.addLayerCode(); }).popIn(0.4F);
}

void LayerSetting::showIdentity(bool isLoggedIn) {
    const player::Identity& me = services().player.userData.identity;
    const player::PlayerInfo& card = me.getFacebookInfo();
    _name->setText(isLoggedIn ? card.getFacebookName() : me.getName());
    isLoggedIn ? _pen->disable() : _pen->enable();
    _avatar->onRefresh();

    const auto& showId = me.getShowId();
    _showId->setText(showId ? "ID:" + *showId : "");
    // With an ID to show, the name line rises from 0 to 18 to make room for it; without one it
    // stands in the middle of the card.
    placeAt(*_nameLine, showId ? kNamePlace + kRiseForId : kNamePlace);

    // A stored Facebook id is enough to drop the hint, even while logged out. Nothing here shows
    // the hint again or lowers the buttons, so after a login and a logout in the same popup they
    // stay as the login left them.
    if (!isLoggedIn && card.getFacebookId().empty()) return;
    _connectHint->setVisible(false);
    placeAt(*_accountButtons, kButtonsPlaceWithoutHint);
}

void LayerSetting::onLoginFb() {
    _needRefresh = true;
    showIdentity(true);
}

void LayerSetting::onLogoutFb() {
    showIdentity(false);
}

void LayerSetting::CloseFunc() {
    PopLayer::CloseFunc();
    // The refresh waits until the popup closes. The flag is not lowered by a logout, so a login
    // followed by a logout still refreshes the map.
    if (_needRefresh) services().customManager.refreshMap();
}

}  // namespace screens
