/*
 * Lists scores for the level of the popup it stands under, and keeps one button in step with the
 * login. refreshBoard copies the level and the cards from outside; the table then asks for its
 * count and cells through callbacks that read _dataSource. _state picks both the look of the
 * button and what a tap does. A login during the strip's life sets _withRefresh, and onExit then
 * has the map redrawn, unless stopRefresh has cleared the flag.
 */
#include "screens/social/scores/leader_board.h"

#include "engine/events/events.h"
#include "engine/widgets/table_view.h"
#include "frame/constants/event_names.h"
#include "player/services.h"
#include "res/social.h"
#include "screens/social/widgets/avator_sprite.h"
#include "screens/social/widgets/parts.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace ui;
using frame::LayerTag;

constexpr engine::Size kStripSize{600, 2 * ScoreStrip::kDockedY};
/// The tray's lower rim stays below the screen.
constexpr engine::Size kTraySize{600, 270};
constexpr engine::Vec2 kTrayPlace{0, -51};
constexpr engine::Size kListSize{544, 160};
constexpr float kCellWidth = 122;
constexpr engine::Size kButtonSize{263, 60};

constexpr engine::Color kOwnInk = engine::Color::hex(0xe00909);
constexpr engine::Color kFriendInk = engine::Color::hex(0x0265b2);

player::FacebookManager& facebook() {
    return services().player.facebookManager;
}

// The start popup wins if both are there. With neither the answer is null, and refreshBoard keeps
// what it has.
const LevelPopup* findHost() {
    const CustomManager& hub = services().customManager;
    const auto* start = hub.getLayerByTag<LevelPopup>(LayerTag::layerStart);
    return start ? start : hub.getLayerByTag<LevelPopup>(LayerTag::layerEndVictory);
}

void addFirstLoginBonus(engine::Node& button) {
    engine::Node& badge = addPicture(button, {kButtonSize.width / 2 + 24, 8}, res::FACEBOOKBONUS);
    badge.setRotation(8);
    addIconCount(badge, {0, 1}, res::DIAMOND, "+" + std::to_string(player::CloudCopy::kFirstLoginDiamonds),
                 kOutlined.sized(20));
}

}  // namespace

// Commas go in from the right, so the cuts still to come keep their places: 1002003 is cut at 4
// and then at 1. The length is signed, so a number of three digits or fewer gives a cut of 0 or
// below and stays as it is. A minus sign would count as a digit, so scores are expected to be 0 or
// more.
std::string convertScore(int score) {
    constexpr std::ptrdiff_t kGroup = 3;
    std::string digits = std::to_string(score);
    for (auto cut = std::ssize(digits) - kGroup; cut > 0; cut -= kGroup) digits.insert(digits.begin() + cut, ',');
    return digits;
}

LeaderBoard::LeaderBoard(bool isDifficult) : _state(facebook().hasFacebookLogin()) {
    setTag(LayerTag::layerLeaderBoard);
    setContentSize(kStripSize);
    addFrame(*this, kTrayPlace, isDifficult ? res::STARTSCALE9BACK_DIFFI : res::STARTSCALE9BACK, kTraySize);
    _emptyText = &addText(*this, {0, -34}, text(res::text::leader_descrip), kBody.within({500, 90}));

    const engine::TableSource scores{.count = [this] { return static_cast<int>(_dataSource.size()); },
                                     .cellLength = [](int) { return kCellWidth; },
                                     .fillCell = [this](engine::Node& cell, int index) { fillCell(cell, index); }};
    _list = &add<engine::TableView>(kListSize, engine::Axis::horizontal, scores);
    _list->setPosition((kStripSize.width - kListSize.width) / 2, 4);

    _button = &addBlankButton(*this, {0, 80}, kButtonSize, [this] { onButton(); });
    dressButton();
    // Needs _emptyText and _list, so it comes after both are made.
    refreshBoard();
    keep(engine::events().on(frame::EVENT_FACEBOOK_LOG, [this] { onLoginChanged(); }));
    keep(engine::events().on(frame::EVENT_REFRESH_LEADERBOARD, [this] { refreshBoard(); }));
}

void LeaderBoard::refreshBoard() {
    const LevelPopup* host = findHost();
    if (!host) return;
    _level = host->getLevel();
    // The cards are replaced before reload, which makes the table ask for the new count and cells.
    // The level is kept as well, because fillCell looks up each score by it.
    _dataSource = services().player.friendScores.getLeaderboard(_level);
    _emptyText->setVisible(_dataSource.empty());
    _list->reload();
}

void LeaderBoard::fillCell(engine::Node& cell, int index) {
    const player::Card& card = _dataSource.at(static_cast<std::size_t>(index));
    const engine::Color ink = isOwn(*card) ? kOwnInk : kFriendInk;
    // Leaves 110 of the 122 for name and score, so that they keep off the separators.
    const float room = kCellWidth - 12;
    addAvatar(cell, {0, 32}, card, 80);
    addPlayerName(cell, {0, -24}, *card, room, kPlayerName.sized(19).colored(ink));
    addText(cell, {0, -52}, convertScore(card->getScoreByLevel(_level)), kHeading.sized(21).colored(ink).fitting(room));
    // The line is a flat picture turned upright, on the right edge of the cell, 61 from its
    // middle.
    addFrame(cell, {kCellWidth / 2, 0}, res::LEADERBOARD_SEPERATELINE, {128, 3}).setRotation(90);
}

// The labels follow the same tests as onButton, so a new case has to go into both.
void LeaderBoard::dressButton() {
    if (_state) {
        const auto label = facebook().isInviteEnabled() ? res::text::invite_friend : res::text::leader_askforlife;
        return restyleButton(*_button, {.text = text(label), .color = ButtonColor::blue, .size = kButtonSize});
    }
    restyleButton(
        *_button,
        {.text = text(res::text::leader_connect), .color = ButtonColor::blue, .size = kButtonSize, .icon = res::F});
    // Being logged out is not enough for the badge: the profile must hold no Facebook id either.
    if (services().player.userData.identity.getFacebookInfo().getFacebookId().empty()) addFirstLoginBonus(*_button);
}

void LeaderBoard::onButton() const {
    if (!_state) return facebook().facebookLogin();
    if (facebook().isInviteEnabled()) return facebook().inviteFriends();
    services().customManager.addLayerSendAskLives(LivesRequest::ask);
}

void LeaderBoard::onLoginChanged() {
    // The event can also mean a logout or a repeated login, so the manager is asked. Only the
    // first change to logged in gets past this line.
    if (_state || !facebook().hasFacebookLogin()) return;
    // Set before dressButton, which reads _state.
    _state = _withRefresh = true;
    dressButton();
    refreshBoard();
}

void LeaderBoard::onExit() {
    BaseLayer::onExit();
    if (_withRefresh) services().customManager.refreshMap();
}

}  // namespace screens
