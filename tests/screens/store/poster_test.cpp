/*
 * Opens promotion posters in two settings: on an empty scene, where a test asks for a poster by
 * type, and on the map, where showing the map brings up the next offer by itself. The map tests
 * replace the makers of three other screens with recorders, so the order of popups can be read
 * from `noted` and from the poster on show. Between two visits to the map, time passes on the
 * shared server's clock.
 */
#include "player/live/live_records.h"
#include "player/store/superpack_info.h"
#include "screens/store/calendar/layer_calendar.h"
#include "screens/store/posters/layer_activity_poster.h"
#include "screens/store/shop/layer_shop.h"
#include "screens/store/store_fixture.h"
#include "ui/hub/screen_makers.h"

namespace screens {
namespace {

using player::FestivalType;
using Poster = player::ActivityPosterType;

using PosterTest = StoreTest;

TEST_F(PosterTest, APackCountsDownAndClosesWithItsWindow) {
    // The window lasts 86401 seconds, so the label starts at a day and one second. A second later
    // exactly 86400 are left, which read as 24 hours and not as one day.
    playtest::announcePacks(game, {FestivalType::summerPack}, 1, core::kDay + 1);
    hub().addLayerPoster(Poster::summerPack);
    EXPECT_TRUE(game.findLabel("1d 00:00:01"));
    EXPECT_TRUE(game.runUntil([this] { return game.findLabel("24:00:00") != nullptr; }));
    letPass(core::kDay + 1);
    game.waitUntilGone<LayerActivityPoster>(kSettled);

    playtest::announcePacks(game, {FestivalType::summerPack});
    hub().addLayerPoster(Poster::summerPack);
    // The other way to close: the window still has time left, but the pack is no longer announced.
    playtest::announcePacks(game, {});
    game.waitUntilGone<LayerActivityPoster>(kSettled);

    // The lunar new year's poster names the units.
    playtest::announcePacks(game, {FestivalType::ChineseyearPack}, 1, core::kDay + 1);
    hub().addLayerPoster(Poster::ChineseyearPack);
    EXPECT_TRUE(game.findLabel("1d 00h 00m 01s"));
}

TEST_F(PosterTest, WhatHasNothingToShowDoesNotOpen) {
    // The summer pack is announced with row 4 and the other three not at all; neither case may
    // leave a popup behind.
    playtest::announcePacks(game, {FestivalType::summerPack}, 4);
    for (const Poster type : {Poster::summerPack, Poster::halloween, Poster::weekendSale, Poster::turkeyPack}) {
        hub().addLayerPoster(type);
        EXPECT_FALSE(hub().getLayerGray()) << core::toInt(type);
    }
}

/// On the real server and the real map, where the sign-in, the wheel and the event screens are only noted.
class PromotionsOnTheMap : public testing::Test {
protected:
    static constexpr double kSettled = 1.3;

    static ui::CustomManager& hub() { return ui::services().customManager; }

    void showMap() {
        const auto note = [this](std::string screen) {
            // The name is captured by value, because the maker runs after `note` has returned. It
            // accepts whatever arguments the real maker takes and builds no screen.
            return [this, screen](auto...) {
                noted.push_back(screen);
                return nullptr;
            };
        };
        // The makers must be replaced before the map is shown, since showing it is what calls for
        // the first popup.
        hub().makers().layerSignin = note("sign-in");
        hub().makers().layerSpin = note("wheel");
        hub().makers().layerCakeTime = note("cake");
        hub().showMap();
        game.run(kSettled);
    }
    /// Comes back to the map after a while, as from a level.
    void returnAfter(core::Seconds time) {
        server.clock().advance(static_cast<double>(time));
        showMap();
    }
    std::optional<Poster> posterOnShow() const {
        const auto* poster = game.find<LayerActivityPoster>();
        return poster ? std::optional(poster->getActivityType()) : std::nullopt;
    }
    void back() {
        game.back();
        game.run(kSettled);
    }

    std::vector<std::string> noted;
    // Declared before the game, which is given a pointer to it: members are built in this order
    // and destroyed in reverse, so the server outlives its user.
    harness::SharedServer server{R"({"activities": [], "packs": []})"};
    harness::Harness game{{.sharedServer = &server}};
};

TEST_F(PromotionsOnTheMap, OffersComeOneAtATimeByPriorityGapAndCoolDown) {
    game.run(5);
    ui::services().player.userData.timeLineData.setIsNewBie(false);
    ui::services().player.userData.getSuperPackInfo().setSuperPackEnable();  // Keeps its chance out of the way.
    playtest::announcePacks(game, {FestivalType::halloween, FestivalType::calendar, FestivalType::chrismasPack});
    showMap();
    returnAfter(0);
    EXPECT_THAT(noted, testing::ElementsAre("sign-in", "wheel"));

    returnAfter(0);
    EXPECT_EQ(posterOnShow(), Poster::christmasPack);
    back();
    EXPECT_FALSE(hub().getLayerGray());
    // Nothing comes nine minutes after the poster, and one more minute lets the calendar through,
    // so the gap between offers ends by the tenth minute.
    returnAfter(9 * core::kMinute);
    EXPECT_FALSE(hub().getLayerGray());
    returnAfter(core::kMinute);
    EXPECT_TRUE(game.find<LayerCalendar>());

    ui::services().player.userData.purchases.setPurchased();  // No more wheels.
    returnAfter(11 * core::kMinute);
    EXPECT_EQ(posterOnShow(), Poster::halloween);
    // This visit comes 225 minutes after the Halloween poster, 236 after the calendar and 246
    // after the Christmas poster. Of the three, just the Christmas one was last seen more than
    // four hours ago, so it comes round again.
    returnAfter(4 * core::kHour - 15 * core::kMinute);
    EXPECT_EQ(posterOnShow(), Poster::christmasPack);
}

TEST_F(PromotionsOnTheMap, TheWeekendSaleLeadsToTheShopOrToTheNextPopupButNotWhenItsSceneEnds) {
    playtest::restartInWeekendSale(server, game);
    showMap();
    ASSERT_EQ(posterOnShow(), Poster::weekendSale);
    // The poster goes away with its scene here, not by a player's choice, so it must not call up
    // the next popup.
    game.director().replaceScene();
    game.run(kSettled);
    EXPECT_THAT(noted, testing::IsEmpty());

    hub().addLayerPoster(Poster::weekendSale);
    game.run(kSettled);
    const engine::Rect picture = game.find<LayerActivityPoster>()->children().front()->worldBox();
    // A point just inside the left edge of the picture, halfway down, does not lead to the shop;
    // the tap on the poster itself does.
    game.tap({picture.x + 10, picture.y + picture.height / 2});
    EXPECT_FALSE(game.find<LayerShop>());
    game.tap(*game.find<LayerActivityPoster>());
    game.run(kSettled);
    EXPECT_TRUE(game.findLabel("+420"));
    back();
    EXPECT_THAT(noted, testing::IsEmpty());

    hub().addLayerPoster(Poster::weekendSale);
    game.run(kSettled);
    // Closing the poster by its button moves on to the next popup, unlike leaving through the shop
    // above, which noted nothing.
    game.tapPicture(res::STARTCLOSE);
    game.run(kSettled);
    EXPECT_FALSE(game.find<LayerShop>());
    EXPECT_THAT(noted, testing::ElementsAre("sign-in"));
}

TEST_F(PromotionsOnTheMap, ATeaserLeadsToItsEventOnlyWhileThatRuns) {
    game.run(kSettled);
    player::Services& player = ui::services().player;
    const core::Seconds now = player.serverClock.now();
    player.userData.progress.setCurLevel(40);
    player.calendar.setActivities({{{now - 1, now + core::kHour}, player::ActivityType::cake, 500'001, {}}});
    player.userData.bindEventPeriods();
    showMap();
    // The clock moves while the teaser is open. With no wait the event has an hour to run and the
    // button leads to it; after a day it is over, and the same button just closes the poster. The
    // count runs over both turns, so it stays at 1.
    for (const core::Seconds wait : {core::Seconds{0}, core::kDay}) {
        hub().addLayerPoster(Poster::cakeEvent);
        game.run(kSettled);
        server.clock().advance(static_cast<double>(wait));
        game.tapText(res::text::play);
        game.run(kSettled);
        EXPECT_FALSE(posterOnShow());
        EXPECT_EQ(std::ranges::count(noted, "cake"), 1);
    }
}

}  // namespace
}  // namespace screens
