#include "playtest/event_setup.h"

#include <fmt/core.h>

#include <array>

#include "player/services.h"

namespace playtest {
namespace {

constexpr std::array kNames{"Maple", "さくら", "Bartholomew the Bold", "Poppy", "牧場のたろうくん",
                            "Otto",  "Wren",   "Guest40417263",        "Hazel", "Clementine"};
constexpr int kRivalLevel = 30;
/// Enough for a few requests in a row.
constexpr int kRoundTrips = 10;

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
    const player::ActivityRecord* window = player.calendar.getActivity(activity);
    if (!window) throw harness::Failure("the event is not announced");
    const std::string period = std::to_string(window->level);

    for (std::size_t i = 0; i < scores.size(); ++i) {
        const std::string id = fmt::format("rival{}", i + 1);
        const std::string score = std::to_string(scores[i]);
        server.addPlayer(id, kNames[i % kNames.size()], kRivalLevel,
                         static_cast<int>(i + 1) % player::kAvatarCount + 1);
        server.makeFriends(id, player.userData.identity.getId());
        server.post("festivalscore.php", {{"userid", id},
                                          {"score", score},
                                          {"level", period},
                                          {"verify", server.sign(id, period + "#" + score)},
                                          {"countid", std::to_string(player.serverClock.now())}});
    }
    player.randomFriendsManager.loadFriends();
    game.step(kRoundTrips);
}

}  // namespace playtest
