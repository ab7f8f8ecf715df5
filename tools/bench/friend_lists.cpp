#include "bench/friend_lists.h"

#include <fmt/core.h>

#include <cmath>
#include <functional>

#include "bench/frame_meter.h"
#include "board/level/level_manager.h"
#include "core/server_limits.h"
#include "harness/map_play.h"
#include "player/services.h"

namespace bench {
namespace {

using core::Json;
using core::kMostApplicants;
using core::kMostFriends;

/// A server that sends more than it should.
constexpr int kFloodedFriends = 100 * kMostFriends;
/// Frames after the last answer, for what the screens do once they hear of it.
constexpr int kAfterwards = 3;

/// As long as a game id.
std::string idOf(std::string_view kind, int number) {
    return fmt::format("{}-{:04}-4000-8000-{:012}", kind, number, number);
}

Json cardOf(const std::string& userid, int number) {
    const int level = 1 + number % board::kLastMainLevel;
    return Json::object({{"userid", userid},
                         {"name", fmt::format("Player {}", number)},
                         {"icon", 1 + number % 10},
                         {"level", level},
                         {"star", 2 * level}});
}

Json friendsReply(int count) {
    auto friends = Json::list();
    for (int number = 0; number < count; ++number) {
        friends.push(cardOf(idOf("friend", number), number)
                         .add("sendlife", 1)
                         .add("asklife", 1)
                         .add("askunlock", 1)
                         .add("sendunlock", 1));
    }
    return friends;
}

Json applicantsReply() {
    auto applicants = Json::list();
    for (int number = 0; number < kMostApplicants; ++number) applicants.push(cardOf(idOf("applicant", number), number));
    return applicants;
}

/// A record of a player who has won every level, for each of the friends and the player.
Json scoresReply(const std::string& ownId) {
    auto record = Json::object({{"curLevel", board::kLastMainLevel}});
    for (int level = 1; level <= board::kLastMainLevel; ++level) record.add(std::to_string(level), 100'000 + level);
    auto scores = Json::object({{ownId, record}});
    for (int number = 0; number < kMostFriends; ++number) scores.add(idOf("friend", number), record);
    return scores;
}

/// Times `act` in CPU time, as a frame would have it, and runs the frames from there until every answer has come, and
/// a few more.
Json measure(harness::Harness& game, const std::function<void()>& act) {
    constexpr int kPatience = 10 * core::kTicksPerSecond;
    FrameMeter meter(game);
    const double start = cpuMillis();
    act();
    const double actMillis = cpuMillis() - start;
    for (int frame = 0; frame < kPatience && !game.http().isIdle(); ++frame) meter.step();
    for (int frame = 0; frame < kAfterwards; ++frame) meter.step();
    return meter.report().add("act_cpu_ms", std::round(actMillis * 1e3) / 1e3);
}

}  // namespace

core::Json measureFriendLists(harness::Harness& game) {
    player::Services& player = game.game().player();
    platform::ScriptedHttp& http = game.http();
    harness::keepMapScreensOnly(game);
    harness::showMap(game);
    http.reply("receiveunlock.php", "OK");

    http.reply("loadapply.php", applicantsReply().dump());
    Json report =
        Json::object().add("applicants", measure(game, [&player] { player.randomFriendsManager.initData(); }));
    // The scores come in a case of their own: here the friends' answer is the only long one.
    http.reply("loadscore.php", "{}");
    http.reply("loadfriend2.php", friendsReply(kMostFriends).dump());
    report.add("friends", measure(game, [&player] { player.randomFriendsManager.loadFriends(); }));
    http.reply("loadscore.php", scoresReply(player.userData.identity.getId()).dump());
    report.add("scores", measure(game, [&player] { player.friendScores.loadScores(); }));
    report.add("inbox", player.requestManager.getRequestCount());
    report.add("answer_all",
               measure(game, [&player] { player.mailbox.acceptAll(player.requestManager.getRequests()); }));

    http.reply("loadscore.php", "{}");
    http.reply("loadfriend2.php", friendsReply(kFloodedFriends).dump());
    report.add("flooded_friends", measure(game, [&player] { player.randomFriendsManager.loadFriends(); }));
    return report;
}

}  // namespace bench
