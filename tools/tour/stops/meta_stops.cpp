/*
 * Builds the stops for popups that open over the map: energy, sign-in, wheel, bag, settings, tasks
 * and the like. onMap and overSettings bring the player to one fixed level and show the map, then
 * open a layer through the hub and optionally act on it. The open functions first change the
 * profile, because a layer is opened on the state it finds. online wraps a finished stop and adds
 * a server to its set-up, which runs before the game exists.
 */
#include "engine/scene/layer.h"
#include "harness/map_play.h"
#include "harness/shared_server.h"
#include "player/events/easter_info.h"
#include "player/meta/bonus_wheel.h"
#include "player/services.h"
#include "res/meta.h"
#include "res/social.h"
#include "res/ui.h"
#include "tour/stop.h"
#include "ui/services.h"

namespace tour {
namespace {

using core::ToolType;
using harness::Harness;
using ui::services;
using Visit = std::function<void(Harness&)>;

constexpr int kLevel = 12;
// Seconds to run after an act whose result is still moving, in place of kSettleSeconds, so that
// the picture catches rewards on their way.
constexpr double kMidFlight = 0.75;

ui::CustomManager& hub() {
    return services().customManager;
}

player::UserData& profile() {
    return services().player.userData;
}

/// A stop for what `open` brings up over the map, and what `act` then does on it.
Stop onMap(std::string name, const std::function<void()>& open, const Visit& act = {},
           double seconds = kSettleSeconds) {
    // The time given as seconds counts from the act, after the popup has had its own
    // kSettleSeconds. A stop without an act ends after that first wait and leaves seconds unused.
    return {std::move(name), [=](Harness& game) {
                services().player.timeLineModel.markSignIn();
                harness::reachLevel(game, kLevel);
                harness::showMap(game);
                open();
                game.run(kSettleSeconds);
                if (!act) return;
                act(game);
                game.run(seconds);
            }};
}

/// With a server that has one event of each kind running, and its offers.
Stop online(Stop stop) {
    // The options get only a raw pointer, so the closure owns the server and keeps it alive while
    // the stop is visited. A shared_ptr keeps the closure copyable. The server is made when the
    // set-up runs, not when the list is built, and any set-up the stop had before is replaced.
    stop.setUp = [server = std::shared_ptr<harness::SharedServer>()](harness::Options& options) mutable {
        server = std::make_shared<harness::SharedServer>(R"({"tasks": [
            {"kind": "energy", "from": "2024-01-01", "every": "1d", "lasts": "1d", "count": 1, "reward": 5},
            {"kind": "buyDiamonds", "from": "2024-01-01", "every": "14d", "lasts": "14d", "count": 100, "reward": 20},
            {"kind": "invite", "from": "2024-01-01", "every": "7d", "lasts": "7d", "count": 1, "reward": 10}]})");
        options.sharedServer = server.get();
    };
    return stop;
}

/// The settings with no offer under them, and what `open` opens from them over them.
Stop overSettings(std::string name, const Visit& open = {}) {
    // The returned stop already has its server from online, so callers do not wrap it again.
    return online({std::move(name), [open](Harness& game) {
                       player::Services& player = services().player;
                       player.timeLineModel.markSignIn();
                       // As if an offer and the wheel had just been shown, which keeps the others back.
                       for (const auto stamp : {player::PopStamp::common, player::PopStamp::video}) {
                           // The stamps lie a day ahead of the server clock and must be written
                           // before showMap brings the map up.
                           player.userData.timeLineData[stamp] = player.serverClock.now() + core::kDay;
                       }
                       harness::reachLevel(game, kLevel);
                       harness::showMap(game);
                       hub().addLayerSetting();
                       game.run(kSettleSeconds);
                       if (!open) return;
                       open(game);
                       game.run(kSettleSeconds);
                   }});
}

// The closure keeps a view, not the characters, so the text must outlive the stop. The same holds
// for tapPicture.
Visit tapText(std::string_view key) {
    return [key](Harness& game) { game.tapText(key); };
}

Visit tapPicture(std::string_view picture) {
    return [picture](Harness& game) { game.tapPicture(picture); };
}

void openEnergy() {
    // Energy is spent four times before the layer opens, and the two kinds of bag get different
    // counts, 12 and 2, so they can be told apart.
    for (int level = 0; level < 4; ++level) profile().energy.costEnergy();
    profile().energyBags.addEnergyBag(ToolType::energy1, 12);
    profile().energyBags.addEnergyBag(ToolType::energy5, 2);
    hub().addLayerEnergy();
}

void openUnlimitedEnergy() {
    profile().energy.setUnlimit(player::Energy::kUnlimitUnit);
    hub().addLayerEnergy();
}

void openSignInOnDayFive(Harness& game) {
    // Claims on days 1 to 4 and moves the clock on after each claim, so the layer opens on day 5
    // with that day's reward still to take.
    for (int day = 1; day < 5; ++day) {
        profile().daily.acceptDailyReward();
        game.clock().advance(core::kDay);
    }
    hub().addLayerSignIn();
}

/// As from the plus bar: today is taken, and the popup only shows the run.
void openSignInAfterClaiming() {
    profile().daily.acceptDailyReward();
    hub().addLayerSignIn();
}

void openWheel() {
    // The video has to be ready before the wheel opens, as the layer is opened on this state.
    services().player.adsManager.setVideoReady(true);
    hub().addLayerSpin();
}

void openFullBag() {
    for (const ToolType type : {ToolType::rearrange, ToolType::forceremove, ToolType::moveadd5, ToolType::energy1,
                                ToolType::energy5, ToolType::energy30}) {
        // The count follows from the type's integer value, so types with different values get
        // different counts: a value of 4 would give 12.
        profile().toolModel.grant({type, 3 * core::toInt(type)});
    }
    profile().boosters.pushLimitTool(ToolType::arrowsetting, 2);
    profile().getEasterInfo().addEgg(140);
    hub().addLayerBaggage();
}

void flyToBag(Harness& game) {
    // The bonus starts from the centre of the running scene, which is why this needs the Harness
    // and is passed as an act.
    hub().addLayerCommonBonus(
        {game.scene().contentSize().center(), {{ToolType::rearrange, 1}, {ToolType::energy1, 5}}});
}

void scrollEvents(Harness& game) {
    // The event tab must be chosen first, as the drag works on the list then showing. It moves 400
    // units along y and leaves x alone.
    game.tapText(res::text::event);
    game.drag({300, 400}, {300, 800});
}

}  // namespace

Stops metaStops() {
    const auto openTasks = [] { hub().addLayerNewBie(); };
    // An open function gets no Harness. Stops that need the clock or the scene from the start,
    // such as sign-in and fly-in-bag, therefore pass an empty open and do their work in the act.
    // The wheel-prize stop runs for the spin time plus one second, so the wheel has come to rest.
    return {
        onMap("energy", openEnergy),
        onMap("energy-unlimited", openUnlimitedEnergy),
        onMap("energy-buy", [] { hub().addLayerEnergyBuy(ToolType::energy30); }),
        onMap(
            "sign-in", [] {}, openSignInOnDayFive),
        onMap(
            "sign-in-claimed", [] { hub().addLayerSignIn(); }, tapText(res::text::Claim), kMidFlight),
        onMap("sign-in-viewed", openSignInAfterClaiming),
        onMap("wheel", openWheel),
        onMap(
            "wheel-prize", openWheel, [](Harness&) { hub().sendWatchComplete(); },
            player::bonusWheel::kSpinSeconds + 1),
        onMap("video", [] { hub().addLayerVideo(); }),
        onMap("bag-energy", openFullBag, tapPicture(res::ENERGY30)),
        onMap("bag-limited", openFullBag, tapPicture(res::SPECIALCHANGE)),
        overSettings("settings"),
        overSettings("gift-code", tapText(res::text::redeem_title)),
        overSettings("settings-profile", tapPicture(res::EDIT_PEN)),
        onMap("rate", [] { hub().addLayerRate(0, false); }),
        onMap("rate-reward", [] { hub().addLayerRate(10, true); }),
        onMap("notice", [] { hub().addLayerNotice(); }),
        onMap("congratulation", [] { hub().addLayerCongrat(); }),
        onMap("tasks", openTasks),
        onMap("fly-in", openTasks, tapText(res::text::Claim), kMidFlight),
        onMap(
            "fly-in-bag", [] {}, flyToBag, kMidFlight),
        online(onMap("events", openTasks, tapText(res::text::event))),
        online(onMap("events-end", openTasks, scrollEvents)),
    };
}

}  // namespace tour
