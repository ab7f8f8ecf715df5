/*
 * Prepares a game and its server for playing an event: a level for the player, rivals with scores,
 * and points for a team. The scores are posted to the server as other players would send them,
 * each under the period of the window that the game knows. The calendar must therefore have been
 * fetched first, which `reachLevel` gives time for.
 */
#include "playtest/event_setup.h"

#include <fmt/core.h>

#include <array>

#include "player/services.h"

namespace playtest {
namespace {

constexpr std::array kNames{"Maple 👍🏽", "さくら", "Bartholomew the Bold", "Poppy 🥳", "牧場のたろうくん",
                            "Otto",           "Wren",   "Guest40417263",        "Hazel",      "Clementine"};
constexpr int kRivalLevel = 30;
/// Enough for a few requests in a row.
constexpr int kRoundTrips = 10;

// Takes the period from the game's own calendar, where the window's `level` holds it, and throws
// if the activity isn't there.
std::string periodOf(harness::Harness& game, player::ActivityType activity) {
    const player::ActivityRecord* window = game.game().player().calendar.getActivity(activity);
    if (!window) throw harness::Failure("the event is not announced");
    return std::to_string(window->level);
}

}  // namespace

void reachLevel(harness::Harness& game, int level) {
    game.step(kRoundTrips);
    player::Services& player = game.game().player();
    player.userData.progress.setCurLevel(level);
    player.saveRequest.saveData();
    game.step();
}

void addRivals(harness::SharedServer& server, harness::Harness& game, player::ActivityType activity,
               const std::vector<int>& scores) {
    player::Services& player = game.game().player();
    const std::string period = periodOf(game, activity);

    for (std::size_t i = 0; i < scores.size(); ++i) {
        const std::string id = fmt::format("rival{}", i + 1);
        const std::string score = std::to_string(scores[i]);
        // Names repeat after ten, so the eleventh rival is called like the first, but the ids stay
        // distinct. The remainder plus 1 keeps the avatar between 1 and `kAvatarCount`.
        server.addPlayer(id, kNames[i % kNames.size()], kRivalLevel,
                         static_cast<int>(i + 1) % player::kAvatarCount + 1);
        server.makeFriends(id, player.userData.identity.getId());
        // The signature covers the same texts that are posted: period 3 and score 500 are signed
        // as `3#500`. Change one and the other must follow.
        server.post("festivalscore.php", {{"userid", id},
                                          {"score", score},
                                          {"level", period},
                                          {"verify", server.sign(id, fmt::format("{}#{}", period, score))},
                                          {"countid", std::to_string(player.serverClock.now())}});
    }
    // Asked for once all friends exist, with steps after it for the answer to arrive.
    player.randomFriendsManager.loadFriends();
    game.step(kRoundTrips);
}

void addTeamPoints(harness::SharedServer& server, harness::Harness& game, player::Team team, int points) {
    const std::string period = periodOf(game, player::ActivityType::vs);
    const std::string type = std::to_string(static_cast<int>(team));
    // The id comes from the team's number, so each team has one fan of its own.
    const std::string id = "fan" + type;
    const std::string score = std::to_string(points);
    server.addPlayer(id, kNames.front(), kRivalLevel);
    server.post("jolvyactivityscore.php", {{"userid", id},
                                           {"score", score},
                                           {"type", type},
                                           {"level", period},
                                           {"verify", server.sign(id, fmt::format("{}#{}", period, score))}});
}

}  // namespace playtest
