#include <fmt/format.h>

#include "engine/events/events.h"
#include "frame/constants/event_names.h"
#include "harness/shared_server.h"
#include "meta_fixture.h"
#include "platform/bridge/bridge_classes.h"
#include "player/meta/bonus_wheel.h"
#include "screens/map/fly_in/layer_common_bonus.h"
#include "screens/map/sign_in/layer_signin.h"
#include "screens/map/tasks/layer_new_bie.h"
#include "screens/map/wheel/layer_spin.h"
#include "screens/map/wheel/wheel_sprite.h"

namespace screens {
namespace {

using core::ToolType;
using platform::bridge_class::AdsHelper;
using Hub = ui::CustomManager;

TEST_F(MetaScreens, SignInPaysOnceAndThenOnlyShowsTheRun) {
    int iconsHidden = 0;
    const auto listener = engine::events().on(frame::EVENT_REFRESH_ICONHIDE, [&] { ++iconsHidden; });
    open(&Hub::addLayerSignIn);
    // The picture and then Claim are tapped without the usual wait between them, and one bag is
    // paid for both.
    game.tapPicture(res::SIGNINCUR);
    tapText(res::text::Claim);
    EXPECT_FALSE(game.find<LayerSignin>());

    // The second visit shows the day as ticked and offers a close button. The counts below cover
    // both visits, so it must neither pay nor send the event again.
    open(&Hub::addLayerSignIn);
    tapPicture(res::SIGNINTICK);
    tapText(res::text::daily_close);
    EXPECT_FALSE(game.find<LayerSignin>());
    EXPECT_EQ(bags(ToolType::energy5), 1);
    EXPECT_EQ(iconsHidden, 1);
}

/// A phone whose videos end when the test says so.
struct VideoPhone {
    // The options capture `this`, so the phone must outlive the game that is started with them.
    harness::Options asOptions() {
        return {.onStartUp = [this](frame::Services& frame) {
            using Handler = platform::BridgeHandler;
            // The handlers are kept for the test to call: `loaded` announces a video and `ended`
            // reports how it finished. The third handler is not used.
            frame.bridge.define(AdsHelper, "setVideoHandlers", [this](Handler onLoaded, Handler onEnded, Handler) {
                loaded = std::move(onLoaded);
                ended = std::move(onEnded);
            });
            // Playing is only counted. The video goes on until the test calls `ended`.
            frame.bridge.define(AdsHelper, "playRewarded", [this] { ++videos; });
            // Asked directly, the phone has no video ready, so the game learns of one only through
            // `loaded`.
            frame.bridge.define(AdsHelper, "isVideoReady", [] { return std::string("false"); });
            frame.bridge.define(AdsHelper, "showAd", [] {});
            frame.bridge.define(AdsHelper, "hideAd", [] {});
        }};
    }

    platform::BridgeHandler loaded;
    platform::BridgeHandler ended;
    int videos = 0;
};

// Bases are built in this order and destroyed in reverse. `VideoPhone` comes first so that its
// handlers exist when `asOptions` is called and remain until the game has gone.
class Wheel : protected VideoPhone, public MetaScreens {
protected:
    Wheel() : MetaScreens(asOptions()) {}

    // Needs the wheel to be open. The video is announced before the tap because a spin without a
    // loaded one plays nothing. `ended` is told whether the video was cut short, so "false" is the
    // answer that earns a spin.
    void watchVideo(bool isCutShort = false) {
        loaded("true");
        tapText(res::text::spin);
        ended(isCutShort ? "true" : "false");
    }
    /// Changes with every prize.
    static std::string holdings() {
        return fmt::format("{} {} {} {} {}", diamonds(), profile().wallet.getCoin(), bags(ToolType::energy5),
                           profile().boosters.getTool(ToolType::forceremove), profile().energy.isUnlimit());
    }
};

TEST_F(Wheel, EachWatchedVideoPaysThePrizeUnderThePointer) {
    open(&Hub::addLayerSpin, false);
    // No video has been announced yet, so the button must not play one.
    tapText(res::text::spin);
    EXPECT_EQ(videos, 0);

    const engine::Node& disc = game.find<WheelSprite>()->disc();
    for (int spin = 1; spin <= 4; ++spin) {
        const int before = diamonds();
        watchVideo();
        // The prize is paid when the wheel stops, not when the video ends: nothing has changed 0.1
        // seconds before the stop, and the prize is there 0.1 seconds after it.
        game.run(player::bonusWheel::kSpinSeconds - 0.1);
        ASSERT_EQ(diamonds(), before);
        game.run(0.2);

        const engine::Vec2 pointer = game.findPicture(res::SPIN_POINTER)->worldPosition();
        const auto bubbles = disc.children();
        const auto nearest = std::ranges::min_element(
            bubbles, {}, [&](const engine::Node* bubble) { return (bubble->worldPosition() - pointer).length(); });
        // The position of the nearest bubble among the disc's children serves as the index into
        // `kPrizes`, so the bubbles must be added in the order of that table.
        const auto prize = player::bonusWheel::kPrizes.at(static_cast<std::size_t>(nearest - bubbles.begin())).reward;
        EXPECT_EQ(diamonds() - before, prize.name == player::RewardName::diamond ? prize.count : 0);
        // The announced video has been used up, so another tap must not raise the count.
        tapText(res::text::spin);
        EXPECT_EQ(videos, spin);
    }
}

TEST_F(Wheel, AVideoCutShortOrAWheelClosedMidSpinPaysNothing) {
    player::AdsManager& ads = ui::services().player.adsManager;
    // The banner is put up first so that the test can see the wheel hide it and bring it back on
    // closing.
    ads.showBanner();
    const std::string before = holdings();
    open(&Hub::addLayerSpin, false);
    EXPECT_FALSE(ads.hasBanner());

    watchVideo(true);
    game.run(6);
    // This video is watched to its end, so the wheel is turning when it is closed.
    watchVideo();
    back();
    game.run(6);
    EXPECT_EQ(videos, 2);
    EXPECT_EQ(holdings(), before);
    EXPECT_TRUE(ads.hasBanner());
}

TEST_F(Wheel, TheVideoOfferLeadsToTheWheel) {
    loaded("true");
    open(&Hub::addLayerVideo);
    tapText(res::text::ok);
    EXPECT_TRUE(game.find<LayerSpin>());
    // The wheel has taken the place of the offer, so the grey layer behind popups is still up.
    EXPECT_TRUE(hub().getLayerGray());
}

/// From the direction `from` to `to`, in degrees anticlockwise.
float degreesBetween(engine::Vec2 from, engine::Vec2 to) {
    // The cross and dot products give a signed angle from -180 to 180 whatever the lengths. From
    // {0, 1} to {-1, 0} they are 1 and 0, which makes 90.
    return engine::toDegrees(std::atan2(from.x * to.y - from.y * to.x, from.x * to.x + from.y * to.y));
}

/// What the pictures and letters of a count cover: a picture's box, and a line of letters as high as their size.
std::vector<engine::Rect> inkOf(engine::Node& count) {
    std::vector<engine::Rect> ink;
    for (const engine::Sprite* picture : harness::findAll<engine::Sprite>(count)) ink.push_back(picture->worldBox());
    for (const engine::Label* label : harness::findAll<engine::Label>(count)) {
        const engine::Rect box = label->worldBox();
        // The box height over the label's own height is the scale on screen. Letters of size 30 in
        // a label 40 high, drawn 60 high, come out 45 high.
        const float letters = label->style().size * box.height / label->height();
        ink.push_back(engine::Rect::around(box.center(), {box.width, letters}));
    }
    return ink;
}

TEST(WheelCounts, StandOnTheirPrizesCentreLinesInsideTheirSlicesWhereverTheWheelStops) {
    for (const platform::Language language : {platform::Language::english, platform::Language::japanese}) {
        harness::Harness game({.language = language});
        game.director().replaceScene();
        game.step();
        ui::services().customManager.addLayerSpin(false);
        game.run(1.3);
        WheelSprite& wheel = *game.find<WheelSprite>();
        const engine::Vec2 hub = wheel.disc().worldBox().center();
        // Turning by a whole segment only puts the slices where their neighbours were, so one
        // segment in steps of 3 degrees is enough.
        for (float turned = 0; turned < player::bonusWheel::kSegment; turned += 3) {
            wheel.turn(turned);
            for (engine::Node* prize : wheel.disc().children()) {
                const engine::Vec2 centreLine = prize->worldBox().center() - hub;
                // The count has to be the last child added to its prize.
                engine::Node& count = *prize->children().back();
                SCOPED_TRACE(fmt::format("the count {} of the prize at {:.0f} degrees, in language {}",
                                         fmt::join(harness::shownTexts(count), " "), degreesBetween({0, 1}, centreLine),
                                         core::toInt(language)));
                EXPECT_NEAR(degreesBetween(centreLine, count.worldBox().center() - hub), 0, 0.5);
                for (const engine::Rect& ink : inkOf(count)) {
                    for (const engine::Vec2 corner : {ink.at({0, 0}), ink.at({1, 0}), ink.at({0, 1}), ink.at({1, 1})}) {
                        // A slice reaches half a segment to either side of its centre line. It is
                        // convex, so a box whose four corners are inside lies inside as a whole.
                        EXPECT_LT(std::abs(degreesBetween(centreLine, corner - hub)), player::bonusWheel::kSegment / 2);
                    }
                }
            }
        }
    }
}

TEST_F(MetaScreens, TheFlyInFinishesOnceAndGoesEvenWithNothingToShow) {
    const std::vector<player::Goods> cases[] = {
        {}, {{ToolType::coin, 500}, {ToolType::diamond, 2}}, {{ToolType::energy1, 1}, {ToolType::rearrange, 1}}};
    for (const auto& items : cases) {
        int finishes = 0;
        hub().addLayerCommonBonus({{300, 400}, items}, [&finishes] { ++finishes; });
        // The callback refers to a local of this pass, so the layer must be gone before the pass
        // ends. With nothing to fly it has 0.2 seconds to go.
        game.waitUntilGone<LayerCommonBonus>(items.empty() ? 0.2 : 1.6);
        EXPECT_EQ(finishes, 1);
    }
}

TEST_F(MetaScreens, AClaimedTaskShowsItsNextStepOnceTheRewardHasFlown) {
    profile().progress.setCurLevel(10);
    const int coins = profile().wallet.getCoin();
    open(&Hub::addLayerNewBie);
    // The place is kept because the second tap lands there while the reward is still flying and
    // must not claim again.
    const engine::Vec2 claim = game.findText(res::text::Claim)->worldPosition();
    game.tap(claim);
    game.run(0.5);
    game.tap(claim);
    game.waitUntilGone<LayerCommonBonus>();
    EXPECT_EQ(profile().wallet.getCoin(), coins + 500);
    EXPECT_TRUE(game.findLabel("Reach level 10"));

    // The list may be closed under the flight.
    tapText(res::text::Claim, kReleased);
    // Only the button's release has been waited for, so the list closes in mid-flight. The second
    // step must still bring its 500 coins.
    game.back();
    game.waitUntilGone<LayerCommonBonus>();
    EXPECT_FALSE(game.find<LayerNewBie>());
    EXPECT_EQ(profile().wallet.getCoin(), coins + 1000);
}

struct EventServer {
    // Each run lasts as long as the interval between starts, so from the first date on the event
    // has no gaps.
    harness::SharedServer server{R"({"tasks": [
        {"kind": "energy", "from": "2024-01-01", "every": "7d", "lasts": "7d", "count": 1, "reward": 5}]})"};
};

class EventList : protected EventServer, public MetaScreens {
protected:
    EventList() : MetaScreens({.sharedServer = &server}) {
        // The tasks must have arrived before the list is opened below.
        ui::services().player.offerList.loadDownloadEvent();
        game.run(kSettled);
        open(&Hub::addLayerNewBie);
        tapText(res::text::event);
    }
};

TEST_F(EventList, AGiftAndAnInstalledGamePayAndLeaveTheList) {
    tapText(res::text::Claim, 2);
    EXPECT_EQ(bags(ToolType::energy1), 5);
    EXPECT_FALSE(game.findText(res::text::event_tip2));

    tapText(res::text::Download);
    tapText(res::text::Download);
    EXPECT_FALSE(game.findText(res::text::Download));

    const int before = diamonds();
    // This plays the return from the store: the installed games are asked for and the open list is
    // told to reload. The two downloads then pay 20 diamonds together.
    ui::services().player.offerList.getInstalledList();
    hub().sendEvent(player::EVENT_RELOAD_LAYER);
    tapText(res::text::Claim, 2);
    tapText(res::text::Claim, 2);
    EXPECT_EQ(diamonds(), before + 20);
    EXPECT_FALSE(game.findText(res::text::Claim));
}

}  // namespace
}  // namespace screens
