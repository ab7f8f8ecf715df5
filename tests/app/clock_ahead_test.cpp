// A game server whose clock runs far ahead for a while, as a stand-in in front of the real server on loopback.

#include <gmock/gmock.h>

#include "core/json.h"
#include "harness/harness.h"
#include "harness/map_play.h"
#include "harness/shared_server.h"
#include "player/services.h"
#include "res/ui.h"
#include "screens/map/sign_in/layer_signin.h"

namespace app {
namespace {

constexpr core::Seconds kYear3270 = 41'024'448'000;

class ClockAhead : public testing::Test {
protected:
    ClockAhead() {
        game.http().respond("p.php", [this](const platform::HttpRequest& request) { return timeReply(request); });
    }

    player::Services& player() const { return game.game().player(); }

    /// Through the cover to the map, on which the scheduler shows what is due.
    void play() {
        harness::waitForCover(game);
        game.tapText(res::text::play);
        game.run(3);
    }

    bool isFarAhead = true;
    harness::SharedServer server;
    harness::Harness game{{.sharedServer = &server, .server = server.listen()}};

private:
    /// The real server's answer, with its time replaced while the clock is ahead.
    platform::HttpReply timeReply(const platform::HttpRequest& request) {
        const std::string body = server.answer(request).response;
        if (!isFarAhead) return platform::HttpReply::success(body);
        auto reply = core::Json::object({{"currenttime", kYear3270}});
        const auto posted = core::JsonReader::parse(body);
        for (const auto& [key, value] : posted.members(posted.size())) {
            if (key != "currenttime") reply.add(key, value);
        }
        return platform::HttpReply::success(std::move(reply).dump());
    }
};

TEST_F(ClockAhead, ADailyBonusClaimedInTheYear3270IsOfferedAgainADayAfterTheClockHasComeBack) {
    play();
    ASSERT_GE(player().serverClock.now(), kYear3270);
    game.waitFor<screens::LayerSignin>();
    game.tapText(res::text::Claim);
    game.run(2);
    ASSERT_TRUE(player().userData.daily.isDailyAccepted());

    isFarAhead = false;
    game.stayAway(13 * core::kHour);
    play();
    ASSERT_LT(player().serverClock.now(), kYear3270);
    EXPECT_FALSE(game.find<screens::LayerSignin>()) << "claimed today";

    game.stayAway(25 * core::kHour);
    play();
    game.waitFor<screens::LayerSignin>();
}

}  // namespace
}  // namespace app
