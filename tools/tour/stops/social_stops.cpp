/*
 * Builds the stops for friends, mail, scores and sign-in, all over a plain backdrop. alone shows
 * the backdrop, runs an opener and lets it settle; withFriends does the same but first fills the
 * game with made-up players through canned HTTP replies. The player list and the score tables
 * share their user ids, so each score finds its player. Replies must be registered before the code
 * that requests them runs.
 */
#include "core/json.h"
#include "engine/text/label.h"
#include "player/services.h"
#include "res/social.h"
#include "tour/stop.h"
#include "ui/services.h"

namespace tour {
namespace {

using core::Json;
using harness::Harness;
using Hub = ui::CustomManager;
using Visit = std::function<void(Harness&)>;

constexpr int kPlainLevel = 24;
constexpr int kHardLevel = 37;
// Ten names that mix emoji, Japanese, full-width and half-width letters and long Latin text, so
// labels meet many widths. The position plus one is the user id, and tickForRemoval picks its
// friend by index.
constexpr std::string_view kNames[] = {"Maple 👍🏽", "さくら",           "Guest40417263", "Bartholomew the Bold",
                                       "Ｐｏｐｐｙ 🌷",   "牧場のたろうくん", "Juniper 🥳",  "ｵｯﾄｰ",
                                       "Wren",           "Clementine"};

Hub& hub() {
    return ui::services().customManager;
}

/// The first `count` of the players, as the server lists them. The first three have each left something in the inbox.
std::string playerList(int count) {
    // Each flag goes to the player at the same index, so the first has sendlife, the second
    // asklife and the third askunlock.
    constexpr std::string_view kFlags[] = {"sendlife", "asklife", "askunlock"};
    auto list = Json::list();
    // The count must not exceed the ten entries of kNames. Levels and stars fall along the list:
    // the first player has 420 and 1104, the second 210 and 552, the tenth 42 and 2.
    for (int i = 0; i < count; ++i) {
        auto record = Json::object(
            {{"userid", i + 1}, {"name", kNames[i]}, {"icon", i + 1}, {"level", 420 / (i + 1)}, {"star", 1104 >> i}});
        if (i < std::ssize(kFlags)) record.add(kFlags[i], true);
        list.push(record);
    }
    return list.dump();
}

std::string scoreTables() {
    auto tables = Json::object();
    for (int id = 1; id <= std::ssize(kNames); ++id) {
        // Scores fall with the square of the id, in whole numbers: 1204560 for id 1, 301140 for id
        // 2, 133840 for id 3 and 12045 for id 10. Both levels get the same score.
        const int score = 1'204'560 / (id * id);
        tables.add(std::to_string(id),
                   Json::object({{std::to_string(kPlainLevel), score}, {std::to_string(kHardLevel), score}}));
    }
    return tables.dump();
}

void befriendEverybody(Harness& game) {
    player::Services& player = ui::services().player;
    player.userData.progress.setCurLevel(kHardLevel);
    // The player's own 180420 falls between the scores of ids 2 and 3, so it would rank third
    // among them.
    for (const int level : {kPlainLevel, kHardLevel})
        player.userData.progress.getLevelInfo(level) = {false, 180'420, 3};
    player.userData.progress.getLevelInfo(1).starNum = 200;

    // All four replies are set before the friends manager starts loading, and the steps at the end
    // give the answers time to be handled.
    game.http().reply("loadapply.php", R"([{"userid": "new", "name": "Hazel", "icon": 7, "level": 12}])");
    game.http().reply("loadfriend2.php", playerList(std::size(kNames)));
    game.http().reply("loadstranger.php", playerList(std::size(kNames)));
    game.http().reply("loadscore.php", scoreTables());
    player.randomFriendsManager.initData();
    player.randomFriendsManager.loadFriends();
    game.step(3);
}

void signIn(Harness& game) {
    ui::services().player.facebookManager.facebookLogin();
    // The name prompt needs these steps to come up before anything can be typed into it.
    game.step(2);
    game.type("Daisy");
    game.tapText(res::text::standin_facebook_sign_in);
    game.run(kSettleSeconds);
}

Stop alone(std::string name, Visit open) {
    return {std::move(name), [open = std::move(open)](Harness& game) {
                showBackdrop(game);
                open(game);
                game.run(kSettleSeconds);
            }};
}

Stop withFriends(std::string name, Visit open) {
    // The friends are loaded after alone has put up the backdrop and before the opener runs, so
    // the layer finds them there.
    return alone(std::move(name), [open = std::move(open)](Harness& game) {
        befriendEverybody(game);
        open(game);
    });
}

void addLists(Stops& stops) {
    const std::pair<std::string, Visit> lists[] = {
        {"friends", [](Harness&) { hub().addLayerAddfriend(); }},
        {"mailbox", [](Harness&) { hub().addLayerMail(); }},
        {"ask_lives", [](Harness&) { hub().addLayerSendAskLives(ui::LivesRequest::ask); }},
        {"ask_unlock", [](Harness&) { hub().addLayerAskUnlock(); }},
        {"add_friends", [](Harness&) { hub().addLayerAdd(); }},
        {"scores", [](Harness&) { hub().addLayerStart(kPlainLevel); }},
    };
    // Each entry gives two stops, one with friends and one, ending in _empty, whose stranger list
    // is an empty object. The six entries make twelve stops. The closures copy the opener, since
    // the array is gone when they run.
    for (const auto& [name, open] : lists) {
        stops.push_back(withFriends(name, open));
        stops.push_back(alone(name + "_empty", [open](Harness& game) {
            game.http().reply("loadstranger.php", "{}");
            open(game);
        }));
    }
}

void tickForRemoval(Harness& game) {
    hub().addLayerAddfriend();
    game.run(kSettleSeconds);
    game.tapText(res::text::manage_friends);
    // The list has to settle in its managing state before the label of the second name is looked
    // up and tapped.
    game.run(kSettleSeconds);
    game.tap(*game.findLabel(kNames[1]));
}

}  // namespace

Stops socialStops() {
    Stops stops{
        alone("sign_in", [](Harness&) { ui::services().player.facebookManager.facebookLogin(); }),
        alone("connecting", [](Harness&) { hub().addLayerFBLoading(); }),
        alone("name_prompt", [](Harness&) { hub().addLayerEditGuide(); }),
        alone("profile", [](Harness&) { hub().addLayerEditProfile(); }),
        alone("add_friends_offline", [](Harness&) { hub().addLayerAdd(); }),
        alone("add_friends_loading",
              [](Harness& game) {
                  // The hold comes before the layer opens, so that its request stays unanswered
                  // and the waiting state can be pictured.
                  game.http().hold("loadstranger.php");
                  hub().addLayerAdd();
              }),
        withFriends("friends_remove", tickForRemoval),
        withFriends("scores_hard_invited",
                    [](Harness& game) {
                        game.http().reply("loaddata.php", "");
                        signIn(game);
                        hub().addLayerStart(kHardLevel);
                        game.run(kSettleSeconds);
                        game.tapText(res::text::invite_friend);
                    }),
    };
    addLists(stops);
    return stops;
}

}  // namespace tour
