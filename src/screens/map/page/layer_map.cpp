/*
 * Builds one page of the map, with its doors, level buttons and pins, and plays the player's
 * arrival on it. `locate` reads the target from the shared `mapChangeModel`, glides there, then
 * calls `arrive` for the unlocking and `popUpOnArrival` for a popup. Buttons and doors are told
 * apart by tag, and the exit door's tag takes a path of its own throughout. A tap on the exit and
 * an arrival there both end in `dealUnlock`, which moves on, opens the gate or offers to unlock
 * it.
 */
#include "screens/map/page/layer_map.h"

#include <fmt/format.h>

#include "board/level/level_manager.h"
#include "engine/runtime/director.h"
#include "player/level/page_gate.h"
#include "player/services.h"
#include "res/map.h"
#include "screens/map/page/level_sprite.h"
#include "screens/map/page/map_design.h"
#include "screens/map/page/map_door.h"
#include "screens/map/page/scenery.h"
#include "screens/social/widgets/avator_sprite.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace engine::act;
using board::kLevelsPerPage;
using engine::Vec2;
using ui::MapChangeModel;
using ui::services;

// Doors and buttons are children of the same page and `locate` looks up both by tag, so the door
// tags must lie outside the buttons', which start at 1.
constexpr int kExitTag = MapChangeModel::kExitDoorTag;
constexpr int kEntranceTag = kExitTag + 1;
constexpr float kButtonScale = 0.75F;
constexpr float kAvatarSide = 72;
constexpr Vec2 kAvatarInPin{0, 8};
/// The pin of an avatar reaches this far down over its button.
constexpr float kPinDepth = 12;

constexpr float kGlideSeconds = 1;
constexpr float kPopUpDelay = 0.2F;
constexpr float kUnlockSeconds = 0.8F;
constexpr float kHopHeight = 26;
constexpr int kHops = 3;

player::Progress& progress() {
    return services().player.userData.progress;
}

MapChangeModel& navigation() {
    return services().mapChangeModel;
}

// Where the tip of a pin goes: for a button whose top edge is at y = 200, the middle of that edge
// lowered to 188.
Vec2 above(const engine::Node& button) {
    return button.boundingBox().at(engine::anchor::kTop) - Vec2{0, kPinDepth};
}

/// The file's positions. Should it be short, the other buttons line up between the doors, so that none is missing.
std::vector<Vec2> buttonPositions(const MapDesign& design) {
    const auto stored = services().player.levels.getMapPos(fmt::format("map{}.txt", design.number));
    std::vector<Vec2> positions;
    for (std::size_t i = 0; i < kLevelsPerPage; ++i) {
        // A missing button `i` stands at `(i + 1) / kExitTag` of the way from entrance to exit, so
        // the first is not on the entrance door. Stored positions beyond `kLevelsPerPage` are not
        // read.
        positions.push_back(i < stored.size()
                                ? Vec2{static_cast<float>(stored[i].x), static_cast<float>(stored[i].y)}
                                : mix(design.entranceDoor, design.exitDoor, static_cast<float>(i + 1) / kExitTag));
    }
    return positions;
}

MapDoor::State exitState(int pageId) {
    using enum MapDoor::State;
    const int currentPage = board::pageOfLevel(progress().getCurLevel());
    // The last page is tested first, as nothing follows it however far the player is. For a player
    // on page 3, page 2 is open, page 4 barred, and page 3 gated or closed.
    if (pageId == MapChangeModel::getMaxMap()) return comingSoon;
    if (pageId != currentPage) return pageId < currentPage ? open : barred;
    return progress().needUnlock() ? gated : closed;
}

/// The profile's side of opening the gate. False when none was pending.
bool doorUnlockFunc() {
    if (!player::openGate(services().player)) return false;
    // The level is read after `openGate`, so that the map will locate the level that is current
    // once the gate is open.
    navigation().setLocateLevel(progress().getCurLevel());
    services().customManager.updateMainFrameIcon();
    return true;
}

}  // namespace

LayerMap::LayerMap(int pageId)
    : _mapType(pageId),
      _gestures(*this, {.isOnButton = [this](Vec2 world) { return buttonAt(world) != nullptr; },
                        .onTap = [this](Vec2 world) { tap(world); }}) {
    setContentSize(kPageSize);
    setScale(PageGestures::kMinScale);
    addDoors();
    addScenery(*this, pageId);
    decodePos();
    // Comes after `decodePos`, because pins are placed by the buttons.
    addAvatars();
}

bool LayerMap::containsCurrentLevel() const {
    return board::pageOfLevel(progress().getCurLevel()) == _mapType;
}

bool LayerMap::isLastMap() const {
    return _mapType == MapChangeModel::getMaxMap();
}

void LayerMap::onExit() {
    navigation().resetState();
}

void LayerMap::decodePos() {
    // The level before the page's first, as the loop counts up before use. With 20 levels to a
    // page, page 3 would start from 40 and its first button be 41.
    int level = (_mapType - 1) * kLevelsPerPage;
    for (const Vec2 position : buttonPositions(designOf(_mapType))) {
        auto& sprite = addAt<LevelSprite>(pageZ::kButtons, ++level);
        sprite.setTag(MapChangeModel::buttonOf(level));
        sprite.setScale(kButtonScale);
        sprite.setLock(progress().levelInfo(level));
        sprite.setPosition(position);
        _levelSprite.push_back(&sprite);
    }
}

void LayerMap::addDoors() {
    const auto addDoor = [this](MapDoor::State state, int tag, Vec2 position, ui::Callback onTap) -> MapDoor& {
        auto& door = addAt<MapDoor>(pageZ::kDoors, state);
        door.setTag(tag);
        door.setPosition(position);
        door.setTouchEndCallBack(std::move(onTap));
        return door;
    };
    const MapDesign& design = designOf(_mapType);
    _exitDoor = &addDoor(exitState(_mapType), kExitTag, design.exitDoor, [this] { dealUnlock(); });
    // Nothing lies before the first page, so it has no entrance door.
    if (_mapType == 1) return;
    const bool isReached = _mapType <= board::pageOfLevel(progress().getCurLevel());
    addDoor(isReached ? MapDoor::State::open : MapDoor::State::barred, kEntranceTag, design.entranceDoor,
            [] { services().customManager.changeMap(ui::MapMove::movePre); });
}

void LayerMap::addAvatars() {
    player::Services& player = services().player;
    if (containsCurrentLevel()) {
        // On other pages `_userIcon` stays null, which `walkTo` checks.
        _userIcon = &addPin(player.userData.identity.getFacebookInfo(), progress().getCurLevel(), pageZ::kPlayer);
    }
    player.randomFriendsManager.recheckFriendsInfo();
    for (const auto& card : player.randomFriendsManager.getFriendDatas()) {
        const int level = card->getGameLevel();
        const bool isHere = board::isMainLevel(level) && board::pageOfLevel(level) == _mapType;
        if (isHere && !card->getName().empty()) addPin(*card, level, pageZ::kFriends);
    }
}

engine::Node& LayerMap::addPin(const player::PlayerInfo& card, int level, int z) {
    auto& pin = addAt<engine::Sprite>(z, z == pageZ::kPlayer ? res::MAP_PIN_SELF : res::MAP_PIN);
    pin.setAnchor(engine::anchor::kBottom);
    pin.setPosition(above(button(MapChangeModel::buttonOf(level))));
    addAvatar(pin, kAvatarInPin, card, kAvatarSide);
    return pin;
}

LevelSprite& LayerMap::button(int tag) const {
    // `_levelSprite` is filled in tag order, so tag 1 is at index 0. A tag past the last button
    // makes `at` throw, so callers rule out the exit door first.
    return *_levelSprite.at(static_cast<std::size_t>(tag - 1));
}

LevelSprite* LayerMap::buttonAt(Vec2 world) const {
    const auto found = std::ranges::find_if(_levelSprite, [world](auto* sprite) { return sprite->isInButton(world); });
    return found == _levelSprite.end() ? nullptr : *found;
}

// Holds for a page at scale 1 that is placed by its centre. With the screen's centre at (320,
// 568), the page's at (600, 600) and a child at (700, 500), the result is (220, 668): the child,
// 100 right of the middle and 100 below, lands on (320, 568).
Vec2 LayerMap::positionCentring(const engine::Node& child) const {
    return services().director.visibleSize().center() + kPageSize.center() - child.position();
}

void LayerMap::tap(Vec2 world) {
    const ui::ButtonGates& gates = services().gates;
    if (!gates.touchEnabled || !gates.staticCommonControlOpen || services().customManager.getLayerGray()) return;
    const LevelSprite* tapped = buttonAt(world);
    if (tapped && !tapped->isLocked()) services().customManager.addLayerStart(tapped->getLevel());
}

void LayerMap::setLocate() {
    setScale(1);
    setPosition(positionCentring(button(MapChangeModel::buttonOf(navigation().getLocateLevel()))));
}

void LayerMap::locate() {
    const int tag = navigation().getLevelTag();
    const bool isAtExit = tag == kExitTag;
    if (isAtExit && isLastMap()) return;
    // `MapScene::update` asks for this before a promotional popup, which would otherwise get in
    // the way of the gate or the guide.
    if (isAtExit || navigation().isEditGuideBoxShow()) _enablePop = false;

    const bool unlocks = navigation().isUnlockAnimationEnabled();
    if (unlocks && !isAtExit) {
        // Shown locked during the glide, so that `arrive` can unlock it before the player's eyes.
        button(tag).lock();
        walkTo(tag);
    }
    const engine::Node& target = *childByTag(tag);
    // `arrive` runs after 1 second and the popup 0.2 later, or 1.0 later when an unlocking has to
    // play out first.
    run(sequence(easeSineInOut(together(moveTo(kGlideSeconds, positionCentring(target)), scaleTo(kGlideSeconds, 1))),
                 call([this, tag] { arrive(tag); }),
                 after(kPopUpDelay + (unlocks ? kUnlockSeconds : 0), [this, tag] { popUpOnArrival(tag); })));
}

void LayerMap::walkTo(int tag) {
    // The first button has no neighbour before it on this page to hop from, and the pin follows
    // the current level alone.
    if (!_userIcon || tag == 1 || button(tag).getLevel() != progress().getCurLevel()) return;
    _userIcon->setPosition(above(button(tag - 1)));
    // Takes as long as the glide, so the pin lands as the view comes to rest.
    _userIcon->run(jumpTo(kGlideSeconds, above(button(tag)), kHopHeight, kHops));
}

void LayerMap::arrive(int tag) {
    const bool unlocks = navigation().isUnlockAnimationEnabled();
    if (tag != kExitTag) {
        if (unlocks) button(tag).unLock();
    } else if (unlocks || navigation().isMoveToNextEnabled()) {
        dealUnlock();
    }
}

void LayerMap::popUpOnArrival(int tag) {
    ui::CustomManager& hub = services().customManager;
    // A popup may have opened since the glide began, for instance from `dealUnlock` in `arrive`.
    if (hub.getLayerGray()) return;
    if (navigation().isEditGuideBoxShow()) {
        hub.addLayerEditGuide();
        services().player.userData.identity.editGuideFinish();
    } else if (tag != kExitTag && navigation().needShowStart()) {
        hub.addLayerStart(button(tag).getLevel());
    }
}

void LayerMap::dealUnlock() {
    ui::CustomManager& hub = services().customManager;
    if (isLastMap() || _isGateOpening || hub.getLayerByTag(frame::LayerTag::layerUnlock)) return;
    // The gate is a matter for the page with the current level; from another the door leads
    // straight on.
    if (!containsCurrentLevel()) return hub.changeMap(ui::MapMove::moveNext);
    if (!progress().needUnlock()) return;
    if (progress().checkStar()) return openGate();

    // The page may be built anew under the popup, and what the player has paid for must still open.
    hub.addLayerUnlock([page = engine::Handle(*this)] {
        if (page) return page->openGate();
        // The old page has no door left to animate, so the profile is changed directly and the map
        // refreshed.
        if (doorUnlockFunc()) services().customManager.refreshMap();
    });
}

void LayerMap::openGate() {
    if (!doorUnlockFunc()) return;
    // Makes `dealUnlock` ignore taps while the door opens. The current level may already be on the
    // next page by then, and a second tap would ask for the change of page again.
    _isGateOpening = true;
    _exitDoor->unlockDoor([] { services().customManager.changeMap(ui::MapMove::moveNext); });
}

}  // namespace screens
