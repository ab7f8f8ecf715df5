// Signing in to an account's cloud copy from more than one data folder, against the server program on loopback.

#include <gmock/gmock.h>

#include <fmt/core.h>

#include "desktop/facebook/facebook_stand_in.h"
#include "frame/host.h"
#include "harness/harness.h"
#include "harness/map_play.h"
#include "harness/saved_profile.h"
#include "platform/files/temporary_folder.h"
#include "player/services.h"
#include "res/social.h"
#include "res/ui.h"
#include "server/settings/settings.h"
#include "serverrig/posts.h"
#include "serverrig/server_process.h"

namespace app {
namespace {

/// A game in a data folder of its own, signing in from the cover through the stand-in's box.
class Phone {
public:
    Phone(const std::string& server, std::uint64_t seed) : game({.seed = seed, .server = server}) {}

    player::Services& player() const { return game.game().player(); }
    player::UserData& profile() const { return player().userData; }

    void signIn(std::string_view account) {
        harness::waitForCover(game);
        game.tapText(res::text::Connect);
        game.run(1);
        game.type(account);
        game.tapText(res::text::standin_facebook_sign_in);
        game.run(1);
    }
    void signOut() {
        harness::waitForCover(game);
        game.tapText(res::text::LOG_OUT);
        game.run(1);
    }
    /// Saved, and uploaded while signed in.
    void reach(int level, int coins, int diamonds) {
        profile().progress.setCurLevel(level);
        profile().wallet.addCoin(coins - profile().wallet.getCoin());
        profile().wallet.addDiamond(diamonds - profile().wallet.getDiamond());
        game.run(1);
    }

    harness::Harness game;
};

class SignInElsewhere : public testing::Test {
protected:
    /// The account's copy as the server keeps it.
    core::JsonReader cloudCopy(std::string_view account) const {
        const auto request = posts.form("loaddata.php", {{"facebookid", desktop::facebookIdOf(account)}});
        const auto envelope = core::JsonReader::parse(server.post(request.path, request.body).value().body);
        return core::JsonReader::parse(envelope["userData"].textOr())["user"];
    }

    platform::TemporaryFolder folder;
    serverrig::ServerProcess server{folder.path() + "server.db"};
    serverrig::Posts posts{*server::Settings::load(serverrig::packageFolder())};
    std::string address = fmt::format("http://127.0.0.1:{}/", server.port());
};

TEST_F(SignInElsewhere, ANewInstallTakesTheAccountsCopyButAGuestWhoHasPlayedKeepsItsOwn) {
    struct Case {
        std::string_view account;
        int level;  ///< Of the cloud copy, which holds 2,345 coins and 77 diamonds, and of the guest that signs in.
        int guestsCoins;
        int coins;
        int diamonds;
    };
    std::uint64_t seed = 1;
    for (const Case& test : {Case{"ann", 1, 0, 2345, 77}, Case{"cat", 12, 900, 900, 0}}) {
        SCOPED_TRACE(test.account);
        Phone first(address, seed++);
        first.signIn(test.account);
        first.reach(test.level, 2345, 77);
        ASSERT_EQ(cloudCopy(test.account)["coin"].integer(), 2345);

        Phone second(address, seed++);
        second.reach(test.level, test.guestsCoins, 0);
        second.signIn(test.account);
        second.game.restart();
        for (const auto& [name, user] : {std::pair("cloud", cloudCopy(test.account)),
                                         std::pair("file", harness::savedProfile(second.game.host()))}) {
            EXPECT_EQ(user["coin"].integer(), test.coins) << name;
            EXPECT_EQ(user["diamond"].integer(), test.diamonds) << name;
            EXPECT_EQ(user["curLevel"].integer(), test.level) << name;
        }
    }
}

TEST_F(SignInElsewhere, QuittingWhileTheCopyIsOnItsWayKeepsWhatWasEarnedForTheNextStartToMerge) {
    Phone first(address, 1);
    first.signIn("ann");
    first.reach(9, 2345, 77);

    struct Case {
        std::string_view formerAccount;
        int level;  ///< What the next start's login leaves.
        int coins;
    };
    // Bob's profile gives way to Ann's copy, as it would have without the quit; a guest who has played keeps its own.
    std::uint64_t seed = 2;
    for (const Case& test : {Case{"bob", 9, 2345}, Case{"", 12, 800}}) {
        SCOPED_TRACE(test.formerAccount);
        Phone second(address, seed++);
        const bool wasBound = !test.formerAccount.empty();
        if (wasBound) second.signIn(test.formerAccount);
        second.reach(12, 300, 0);
        if (wasBound) second.signOut();
        second.game.http().hold("loaddata.php");
        second.signIn("ann");
        ASSERT_FALSE(second.player().facebookManager.isFacebookLoginFinish());
        second.profile().wallet.addCoin(500);  // A win or a purchase meanwhile.
        second.game.run(1);

        second.game.restart([&](frame::Host& host) {
            const core::JsonReader written = harness::savedProfile(host);
            EXPECT_EQ(written["coin"].integer(), 800);
            EXPECT_EQ(written["info"].textOr(), wasBound ? desktop::facebookIdOf(test.formerAccount) : "");
            second.game.http().release("loaddata.php");
        });
        second.game.run(1);
        EXPECT_TRUE(second.player().facebookManager.hasFacebookLogin());
        EXPECT_EQ(second.profile().identity.getFacebookInfo().getFacebookId(), desktop::facebookIdOf("ann"));
        EXPECT_EQ(second.profile().progress.getCurLevel(), test.level);
        EXPECT_EQ(second.profile().wallet.getCoin(), test.coins);
        EXPECT_EQ(cloudCopy("ann")["coin"].integer(), test.coins);
        if (wasBound) {
            EXPECT_EQ(cloudCopy(test.formerAccount)["coin"].integer(), 300) << "nothing went up at the quit";
        }
    }
}

}  // namespace
}  // namespace app
