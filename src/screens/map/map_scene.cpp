/*
 * Holds one map page under the display and swaps it for another when an event asks. A change runs
 * in steps: `closeCloud` notes the page and closes the curtain, its callback raises `_changeMap`,
 * and the next `update` builds the page and opens the curtain. Once that is open,
 * `arriveAtCurrentLevel` glides to the player's level if the page has it.
 */
#include "screens/map/map_scene.h"

#include "board/level/level_manager.h"
#include "engine/events/events.h"
#include "frame/constants/event_names.h"
#include "frame/layout/layout_util.h"
#include "player/events/copy_info.h"
#include "player/services.h"
#include "screens/map/hud/layer_main_frame.h"
#include "screens/map/page/layer_map.h"
#include "screens/map/page/map_design.h"
#include "ui/services.h"

namespace screens {
namespace {

using ui::services;

// Pages are added long after the display, so the order is fixed by number and a new page still
// lies under it.
constexpr int kPageZ = 1;
constexpr int kDisplayZ = 2;

int currentLevel() {
    return services().player.userData.progress.getCurLevel();
}

/// A profile from elsewhere may be further on than the map goes.
int pageShowing(int level) {
    return std::clamp(board::pageOfLevel(level), 1, board::kPageCount);
}

}  // namespace

MapScene::MapScene(bool fromCover)
    : _backLayer(add<engine::ColorLayer>(engine::kWhite)),
      _UILayer(frame::layoutParentCenter(addAt<LayerMainFrame>(kDisplayZ))) {
    const ui::MapChangeModel& navigation = services().mapChangeModel;
    addMap(pageShowing(navigation.getLocateLevel()));
    // `setLocate` must precede `locate`, whose glide starts from wherever the page is. From the
    // cover that is the page's small starting scale.
    if (!fromCover) _map->setLocate();
    if (fromCover || navigation.isMoveToNextEnabled()) _map->locate();
    scheduleUpdate();
}

void MapScene::onEnter() {
    player::Services& player = services().player;
    player.serverManager.askForTime([scene = engine::Handle(*this)] {
        // The answer may come after the scene has gone, hence the handle. The popup itself waits
        // for the next tick.
        if (scene) scene->_popPackInit = true;
    });
    player.userData.energy.refreshData();
    player.randomFriendsManager.reloadFriend();
    player.notificationManager.askNotification();
    listen();
    player.adsManager.showBanner();
    services().audioManager.playAudioByKey(core::AudioType::MainBack);
    if (!player.calendar.getActivity(player::ActivityType::levelcopy)) player.userData.getCopyInfo().askForLastRank();
}

void MapScene::listen() {
    engine::Events& events = engine::events();
    keepUntilExit(events.on(frame::EVENT_REFRESH_MAINFRAMEMAP, [this](const engine::Event& event) {
        const auto* refresh = event.as<ui::MapRefresh>();
        moveToMap(refresh ? refresh->page : std::nullopt);
    }));
    keepUntilExit(events.on(ui::EVENT_TOUCH_DOOR, [this](const engine::Event& event) {
        if (const auto* move = event.as<ui::MapMove>()) moveThroughDoor(*move);
    }));
    keepUntilExit(events.on(frame::EVENT_VIDEO_LOADED, [this] { _popPackInit = true; }));
}

void MapScene::update(float) {
    // The flag is used up even when the page forbids popups, so the check is then dropped and not
    // postponed.
    if (std::exchange(_popPackInit, false) && _map->enablePop()) services().player.timeLineModel.popPack();
    if (std::exchange(_changeMap, false)) {
        addMap(_mapIndex);
        _UILayer.openCloud([this] { arriveAtCurrentLevel(); });
    }
}

void MapScene::addMap(int page) {
    // `_map` does not own the page, so it must not be used between this removal and the next
    // assignment.
    if (_map) _map->removeFromParent();
    _map = &frame::layoutParentCenter(addAt<LayerMap>(kPageZ, page));
    _mapIndex = page;
    _backLayer.setColor(designOf(page).sea);
}

void MapScene::moveThroughDoor(ui::MapMove move) {
    // Counts from the page on show, since `_mapIndex` may already name the coming one. From page 4
    // `moveNext` leads to 5, and the other way to 3.
    const int page = _map->getMapType() + (move == ui::MapMove::moveNext ? 1 : -1);
    if (!ui::MapChangeModel::isMapIdValid(page)) return;
    // Both flags steer what `LayerMap` does on arrival; left set, they could open the next door or
    // a level's start popup after a plain change of page.
    services().mapChangeModel.setMoveToNextEnabled(false);
    services().mapChangeModel.setNeedShowStart(false);
    closeCloud(page);
}

void MapScene::moveToMap(std::optional<int> page) {
    // `closeCloud` sets `_mapIndex` at once, so a second request for the page that is already on
    // its way is ignored.
    if (page && (*page == _mapIndex || !ui::MapChangeModel::isMapIdValid(*page))) return;
    closeCloud(page.value_or(pageShowing(currentLevel())));
}

void MapScene::closeCloud(int page) {
    _mapIndex = page;
    _UILayer.closeCloud([this] { _changeMap = true; });
}

void MapScene::arriveAtCurrentLevel() {
    if (!_map->containsCurrentLevel()) return;
    // `locate` takes its target from this shared state, so it has to be set first.
    services().mapChangeModel.setLocateLevel(currentLevel());
    services().mapChangeModel.setMoveToNextEnabled(false);
    _map->locate();
}

}  // namespace screens
