#include "playtest/player.h"

#include <algorithm>

#include "board/level/level_manager.h"
#include "desktop/store/billing_box.h"
#include "engine/runtime/director.h"
#include "engine/scene/sprite.h"
#include "player/services.h"
#include "player/store/catalogue.h"
#include "playtest/sight.h"
#include "res/level.h"
#include "res/map.h"
#include "res/ui.h"
#include "screens/level/guide/layer_guide.h"
#include "screens/level/offers/layer_end_buy.h"
#include "screens/level/overlays/layer_target.h"
#include "screens/level/result/layer_end_victory.h"
#include "screens/level/start/layer_start.h"
#include "screens/map/cover/layer_loading.h"
#include "screens/map/page/layer_map.h"
#include "screens/map/page/layer_unlock.h"
#include "ui/kit.h"
#include "ui/kit/money.h"

namespace playtest {
namespace {

using namespace screens;
using board::Phase;
using engine::Node;

/// Enough to walk from the first page of the map to the last.
constexpr int kMostIdleGlances = 400;
constexpr double kMoment = 0.5;
constexpr double kReadingSeconds = 1;
/// On arriving, the map may glide, unlock a level and open its popup by itself.
constexpr double kArrivalSeconds = 3;
constexpr double kLongestWatch = 10;
constexpr int kEntranceDoorTag = ui::MapChangeModel::kExitDoorTag + 1;
/// The share of the screen's width and height that is clear of the map's display.
constexpr float kClearShare = 0.5F;

template <class T>
bool is(const Node& node) {
    return dynamic_cast<const T*>(&node) != nullptr;
}

bool isIn(Phase phase) {
    const board::GameModel* level = boardInView();
    return level && level->getPhase() == phase;
}

player::UserData& profile() {
    return ui::services().player.userData;
}

/// How long to stay away for a level's energy: an hour, or longer once the clock has been put back.
core::Seconds untilEnergyForALevel() {
    using player::Energy;
    constexpr core::Seconds kFromLevelToFull = (Energy::kFull - Energy::kLevelCost) * Energy::kRegeneration;
    // A point comes once more than its time has passed.
    return std::max(core::kHour, profile().energy.getMaxHeartDeltaTime() - kFromLevelToFull + 1);
}

}  // namespace

void Player::playUntil(const std::function<bool()>& done) {
    _game.activate();
    for (int idleGlances = 0; !done();) {
        const int moves = _movesMade;
        glance();
        idleGlances = _movesMade == moves ? idleGlances + 1 : 0;
        if (idleGlances > kMostIdleGlances) throw harness::Failure("the player is stuck: " + describeScreen(_game));
    }
}

void Player::glance() {
    if (const engine::Handle<Node> popup = frontPopup(_game)) {
        _game.run(kReadingSeconds);
        if (popup && popup.get() == frontPopup(_game)) answer(*popup);
    } else if (isIn(Phase::playersTurn)) {
        playBoard();
    } else if (isIn(Phase::busy)) {
        _game.runUntil([] { return !isIn(Phase::busy); }, kLongestWatch);
    } else if (const engine::Handle<LayerMap> page = _game.find<LayerMap>()) {
        _game.run(kArrivalSeconds);
        if (page && !frontPopup(_game)) goOnFrom(*page);
    } else {
        if (auto* cover = _game.find<LayerLoading>()) tapText(*cover, res::text::play);
        _game.run(kMoment);
    }
}

void Player::playBoard() {
    move();
    _game.step();
    if (isIn(Phase::playersTurn)) return _game.run(kMoment);
    ++_movesMade;
    _isSpending = false;
}

void Player::answer(Node& popup) {
    if (const auto* closing = dynamic_cast<ui::PopLayer*>(&popup); closing && !closing->isCloseEnable()) return;
    notice(popup);
    if (const auto* levelStart = dynamic_cast<const LayerStart*>(&popup)) {
        // A login may have put the level out of reach while its popup was open, and then Start does nothing.
        if (levelStart->getLevel() > profile().progress.getCurLevel()) return dismiss(popup);
        const player::Energy& energy = profile().energy;
        const bool isShort = energy.getHeart() < player::Energy::kLevelCost && !energy.isUnlimit();
        const engine::Handle<Node> start = popup;
        if (isShort) _game.stayAway(untilEnergyForALevel());
        // A long wait brings the game back on its cover.
        if (start) tapText(*start, res::text::play);
    } else if (is<LayerEndVictory>(popup)) {
        tapIfThere(harness::findPicture(popup, res::ENDARROW)) || tapText(popup, res::text::next_level) ||
            tapText(popup, res::text::retry);
    } else if (is<LayerGuide>(popup) || is<LayerTarget>(popup)) {
        _game.tap(popup);
    } else if (is<LayerEndBuy>(popup) && (_isSpending || wantsMoreMoves())) {
        _isSpending = tapText(popup, res::text::endbuy_use);
    } else if (is<LayerUnlock>(popup)) {
        _isSpending = tapText(popup, res::text::unlock_pass);
    } else if (_isSpending && popup.tag() == static_cast<int>(frame::LayerTag::layerDiamondShop)) {
        tapIfThere(harness::findLabel(popup, ui::priceText(player::diamondConfig.front().cost)));
    } else if (_isSpending && is<desktop::BillingBox>(popup)) {
        tapText(popup, res::text::buy);
    } else {
        dismiss(popup);
    }
}

/// A popup that ignores the back key wants one of its buttons, or just a tap.
void Player::dismiss(Node& popup) {
    const engine::Handle<Node> handle = popup;
    _game.back();
    if (_game.runUntil([&] { return !handle; }, kReadingSeconds) || frontPopup(_game) != &popup) return;
    const std::vector<Node*> controls = controlsIn(popup);
    _game.tap(controls.empty() ? popup : *_random.pick(controls));
}

void Player::goOnFrom(LayerMap& page) {
    const int level = profile().progress.getCurLevel();
    const int pagesToGo = board::pageOfLevel(level) - page.getMapType();
    const bool isAtGate = profile().progress.needUnlock() && !page.isLastMap();
    reachFor(*page.childByTag(pagesToGo < 0               ? kEntranceDoorTag
                              : pagesToGo > 0 || isAtGate ? ui::MapChangeModel::kExitDoorTag
                                                          : ui::MapChangeModel::buttonOf(level)));
}

/// Taps something on the map, or first drags it towards the middle of the screen.
void Player::reachFor(const Node& target) {
    const engine::Size screen = _game.director().visibleSize();
    const auto clear = engine::Rect::around(screen.center(), {screen.width * kClearShare, screen.height * kClearShare});
    const engine::Vec2 place = target.worldBox().center();
    if (clear.contains(place)) return _game.tap(place);
    const engine::Vec2 grip = clear.at({_random.real(0, 1), _random.real(0, 1)});
    _game.drag(grip, grip + screen.center() - place);
}

bool Player::tapText(Node& popup, std::string_view key) {
    return tapIfThere(harness::findLabel(popup, ui::text(key)));
}

bool Player::tapIfThere(const Node* node) {
    if (node) _game.tap(*node);
    return node != nullptr;
}

}  // namespace playtest
