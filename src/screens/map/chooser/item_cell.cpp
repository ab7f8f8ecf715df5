/*
 * Builds the row for one page: a picture at the left, the range of levels in the middle, and at
 * the right a padlock or the stars earned. The constructor settles from the player's current level
 * whether the page is locked, and getItemId answers by that for as long as the row lives. Later
 * progress therefore needs a new row.
 */
#include "screens/map/chooser/item_cell.h"

#include <fmt/format.h>

#include "board/level/level_manager.h"
#include "boardview/services.h"
#include "engine/animation/animation.h"
#include "player/services.h"
#include "res/map.h"
#include "screens/map/page/map_design.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace ui;

constexpr engine::Vec2 kObstaclePlace{-168, 2};
constexpr engine::Vec2 kRangePlace{0, 2};
constexpr engine::Vec2 kStarPlace{168, 16};
constexpr engine::Vec2 kStarCountPlace{168, -22};
constexpr engine::Vec2 kLockPlace{168, 2};
constexpr float kMarkSide = 50;
constexpr TextLook kRangeLook = kHeading.sized(34).fitting(230);

struct Novelty {
    int page;
    core::Obs obstacle;
};

using enum core::ObsCollection;
// Searched by page from the front, so the order is free, but only the first entry for a page would
// count.
constexpr Novelty kNovelties[] = {
    {1, bubble},      {2, cabbage},   {3, rat},         {4, spidernetwhite}, {5, grass},
    {8, gamecoin},    {10, catstone}, {11, changeBall}, {14, hatdog},        {16, swamp},
    {17, balloondog}, {19, hamster},  {23, ragingox},   {27, grassbottle},   {32, octopus},
};

/// The obstacle that the page brings, if it brings one: its icon, or else the piece itself.
std::unique_ptr<engine::Node> obstaclePicture(int page) {
    const auto* novelty = std::ranges::find(kNovelties, page, &Novelty::page);
    // A page that brings nothing new, such as 6, shows the island.
    if (novelty == std::end(kNovelties)) return std::make_unique<engine::Sprite>(res::PAGE_ISLAND);
    if (auto icon = boardview::ObjectManager::getIconObject(novelty->obstacle)) return icon;
    return boardview::ArmatureManager::getArmatureWithNoRecycle(novelty->obstacle);
}

int starsOf(int firstLevel, int lastLevel) {
    int stars = 0;
    // Both ends belong to the range, so the last level of the page counts too.
    for (int level = firstLevel; level <= lastLevel; ++level) {
        stars += services().player.userData.progress.levelInfo(level).starNum;
    }
    return stars;
}

}  // namespace

ItemCell::ItemCell(int page)
    : SimpleButton(std::make_unique<engine::Sprite>(res::LISTCLOUD)),
      _page(page),
      _isLocked(page > board::pageOfLevel(services().player.userData.progress.getCurLevel())) {
    setSwallow(false);
    const int last = page * board::kLevelsPerPage;
    // Pages and levels count from 1: with N levels to a page, page 1 covers 1 to N and page 3
    // covers 2N + 1 to 3N.
    const int first = last - board::kLevelsPerPage + 1;
    placeAt(addChild(obstaclePicture(page)), kObstaclePlace);
    addText(*this, kRangePlace, text(res::text::level_range, first, last), kRangeLook);
    // Only pages beyond that of the current level are locked, so the page the player has just
    // reached shows its stars already.
    if (_isLocked) {
        addPicture(*this, kLockPlace, res::LOCK, kMarkSide);
    } else {
        addPicture(*this, kStarPlace, res::STARYELLOW, kMarkSide);
        addText(*this, kStarCountPlace, fmt::format("{}/{}", starsOf(first, last), kMaxPageStars), kOutlined.sized(22));
    }
}

}  // namespace screens
