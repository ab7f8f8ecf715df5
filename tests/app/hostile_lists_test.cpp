// Lists of friends from a stand-in in front of the server program, longer than the program sends or with ids that it
// refuses: what the game sends on must still be taken.

#include <gmock/gmock.h>

#include <fmt/core.h>

#include <functional>
#include <map>

#include "core/server_limits.h"
#include "core/text.h"
#include "harness/harness.h"
#include "platform/files/temporary_folder.h"
#include "player/services.h"
#include "server/settings/settings.h"
#include "serverrig/posts.h"
#include "serverrig/server_process.h"

namespace app {
namespace {

using core::Json;
using core::JsonReader;
using server::Status;
using testing::ElementsAre;
using testing::Pair;

/// Ann, a friend of the game's player on the server, who has scored on level 1 and helps with the gate.
constexpr int kAnnsScore = 4321;

class HostileLists : public testing::Test {
protected:
    HostileLists() {
        for (const std::string_view endpoint : {"loadscore.php", "receiveunlock.php"}) relay(endpoint);
    }

    player::Services& player() const { return game.game().player(); }
    std::string me() const { return player().userData.identity.getId(); }

    std::string post(const serverrig::Post& request) const {
        const auto reply = server.post(request.path, request.body);
        if (!reply || reply->status != Status::ok) throw std::runtime_error("the server refused " + request.path);
        return reply->body;
    }
    void befriendAnn() {
        post(posts.profile(me(), "Me", 1));
        post(posts.profile("ann", "Ann", 3));
        post(posts.scores("ann", fmt::format(R"({{"curLevel": 3, "1": {}}})", kAnnsScore)));
        post(posts.toOthers("applyfriend.php", "ann", {me()}));
        post(posts.toOthers("agreefriend3.php", me(), {"ann"}));
    }
    void annHelpsWithTheGate() {
        post(posts.toOthers("askunlock.php", me(), {"ann"}));
        post(posts.toOthers("sendunlock.php", "ann", {me()}));
    }
    /// Ann's card as the server gives it to the player now.
    JsonReader annAtTheServer() const {
        return JsonReader::parse(post(posts.form("loadfriend2.php", {{"userid", me()}}))).at(0);
    }

    /// Hands the endpoint's requests on to the server program, notes what it answered, and gives the game `change` of
    /// each answer that it took.
    void relay(std::string_view endpoint, const std::function<Json(const JsonReader&)>& change = {}) {
        game.http().respond(endpoint, [this, endpoint = std::string(endpoint), change](const auto& request) {
            const std::string& url = request.url;
            const auto reply = server.post(url.substr(url.find('/', url.find("//") + 2)), request.post);
            const Status status = reply ? reply->status : Status::failed;
            statuses[endpoint].push_back(status);
            if (status != Status::ok) return platform::HttpReply::failure(static_cast<int>(status), "refused");
            return platform::HttpReply::success(change ? change(JsonReader::parse(reply->body)).dump() : reply->body);
        });
    }

    platform::TemporaryFolder folder;
    serverrig::ServerProcess server{folder.path() + "server.db"};
    serverrig::Posts posts{*server::Settings::load(serverrig::packageFolder())};
    harness::Harness game{{.server = fmt::format("http://127.0.0.1:{}/", server.port())}};
    std::map<std::string, std::vector<Status>> statuses;
};

/// Cards that the server could not have sent, each with the help for the gate, which must be acknowledged: ten times
/// as many as it sends, or cards of ids that it refuses.
std::vector<Json> helpersOf(const std::vector<Json>& userids) {
    std::vector<Json> cards;
    for (const Json& userid : userids) cards.push_back(Json::object({{"userid", userid}, {"sendunlock", 1}}));
    return cards;
}

std::vector<Json> floodOfHelpers() {
    std::vector<Json> userids;
    for (int userid = 0; userid < 10 * core::kMostFriends; ++userid) userids.emplace_back(userid);
    return helpersOf(userids);
}

std::vector<Json> helpersOfRefusedIds() {
    return helpersOf({"", "ann#2", "tab\tid", "caf\xc3\xa9", std::string(core::kLongestId + 1, 'x')});
}

TEST_F(HostileLists, FriendsBeyondTheLimitOrWithRefusedIdsAreDroppedAndTheRequestsThatFollowAreTaken) {
    struct Case {
        std::string_view name;
        std::vector<Json> added;
        std::size_t friends;
    };
    befriendAnn();
    for (const Case& test :
         {Case{"flood", floodOfHelpers(), core::kMostFriends}, Case{"refused ids", helpersOfRefusedIds(), 1}}) {
        SCOPED_TRACE(test.name);
        annHelpsWithTheGate();
        relay("loadfriend2.php", [&test](const JsonReader& cards) {
            Json list = Json::listOf(cards.items(cards.size()));
            for (const Json& card : test.added) list.push(card);
            return list;
        });
        statuses.clear();
        player().randomFriendsManager.loadFriends();
        ASSERT_TRUE(game.runUntil([this] { return statuses["receiveunlock.php"].size() == 1; }));
        game.run(1);

        EXPECT_EQ(player().randomFriendsManager.getFriendDatas().size(), test.friends);
        EXPECT_THAT(statuses["loadscore.php"], ElementsAre(Status::ok, Status::ok));
        EXPECT_THAT(statuses["receiveunlock.php"], ElementsAre(Status::ok));
        EXPECT_FALSE(annAtTheServer()["sendunlock"].exists()) << "the help is used up";
        std::vector<std::pair<std::string, int>> leaders;
        for (const auto& card : player().friendScores.getLeaderboard(1)) {
            leaders.emplace_back(card->getGameId(), card->getScoreByLevel(1));
        }
        EXPECT_THAT(leaders, ElementsAre(Pair("ann", kAnnsScore)));
    }
}

}  // namespace
}  // namespace app
