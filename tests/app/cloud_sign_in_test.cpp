// Signing in to an account's cloud copy from more than one data folder, against the server program on loopback.

#include "app/cloud_accounts.h"
#include "desktop/facebook/facebook_stand_in.h"
#include "frame/host.h"
#include "harness/map_play.h"
#include "harness/saved_profile.h"
#include "res/ui.h"

namespace app {
namespace {

using SignInElsewhere = CloudAccounts;

// Ann's second phone stays at level 1 with no coins or diamonds, so it takes the copy's 2,345 and
// 77. Cat's second phone is at level 12, level with the copy, and has 900 coins of its own, so it
// keeps 900 and 0 although the copy is richer.
TEST_F(SignInElsewhere, ANewInstallTakesTheAccountsCopyButAGuestWhoHasPlayedKeepsItsOwn) {
    struct Case {
        std::string_view account;
        int level;  ///< Of the cloud copy, which holds 2,345 coins and 77 diamonds, and of the guest that signs in.
        int guestsCoins;
        int coins;
        int diamonds;
    };
    // Goes up with each phone, so no two share a seed: Ann's get 1 and 2, Cat's 3 and 4.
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
        // Starting again shows that the outcome was stored, not just held in memory.
        second.game.restart();
        // The server's copy and the local save are held to the same numbers, so a merge that
        // reached just one of them fails by name.
        for (const auto& [name, user] : {std::pair("cloud", cloudCopy(test.account)),
                                         std::pair("file", harness::savedProfile(second.game.host()))}) {
            EXPECT_EQ(user["coin"].integer(), test.coins) << name;
            EXPECT_EQ(user["diamond"].integer(), test.diamonds) << name;
            EXPECT_EQ(user["curLevel"].integer(), test.level) << name;
        }
    }
}

// The second phone plays no level and earns no coins, so the 800 diamonds it bought are what sets
// it apart from an untouched install.
TEST_F(SignInElsewhere, ANewInstallThatHasBoughtSomethingKeepsItsOwnProfile) {
    Phone first(address, 1);
    first.signIn("ann");
    first.reach(1, 2345, 77);

    Phone second(address, 2);
    harness::waitForCover(second.game);
    second.player().iapManager.buyDiamonds(2);
    second.game.tapText(res::text::buy);
    second.game.run(1);
    // Checked before the sign-in, so that a purchase that failed is not mistaken for a lost merge.
    ASSERT_EQ(second.profile().wallet.getDiamond(), 800);
    second.signIn("ann");
    second.game.restart();
    second.game.run(1);

    // Had the copy won, these would be 77 diamonds and 2,345 coins.
    for (const auto& [name, user] :
         {std::pair("cloud", cloudCopy("ann")), std::pair("file", harness::savedProfile(second.game.host()))}) {
        EXPECT_EQ(user["diamond"].integer(), 800) << name;
        EXPECT_EQ(user["coin"].integer(), 0) << name;
    }
}

// In both cases the second phone has 300 coins, starts to sign in as Ann, earns 500 and quits
// before her copy arrives. The save must then hold 800. After the next start, the phone that was
// Bob's ends with Ann's level 9 and 2,345 coins, while the guest keeps level 12 and 800.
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
        // An empty name stands for a guest who never signed in before Ann.
        const bool wasBound = !test.formerAccount.empty();
        if (wasBound) second.signIn(test.formerAccount);
        // For Bob this happens while he is signed in, so his cloud copy gets the 300 coins that
        // the last check looks for.
        second.reach(12, 300, 0);
        if (wasBound) second.signOut();
        // Held back from here on, the copy cannot arrive, so the login stays unfinished, as the
        // assertion below confirms.
        second.game.http().hold("loaddata.php");
        second.signIn("ann");
        ASSERT_FALSE(second.player().facebookManager.isFacebookLoginFinish());
        second.profile().wallet.addCoin(500);  // A win or a purchase meanwhile.
        second.game.run(1);

        // The save is read while the copy is still held, so it shows what the quit left behind.
        // The release comes after that, and lets the next start's login go through.
        second.game.restart([&](frame::Host& host) {
            const core::JsonReader written = harness::savedProfile(host);
            EXPECT_EQ(written["coin"].integer(), 800);
            // The save still names its former owner, or nobody, and not Ann, whose login had not
            // finished.
            EXPECT_EQ(written["info"].textOr(), wasBound ? desktop::facebookIdOf(test.formerAccount) : "");
            second.game.http().release("loaddata.php");
        });
        second.game.run(1);
        EXPECT_TRUE(second.player().facebookManager.hasFacebookLogin());
        EXPECT_EQ(second.profile().identity.getFacebookInfo().getFacebookId(), desktop::facebookIdOf("ann"));
        EXPECT_EQ(second.profile().progress.getCurLevel(), test.level);
        EXPECT_EQ(second.profile().wallet.getCoin(), test.coins);
        EXPECT_EQ(cloudCopy("ann")["coin"].integer(), test.coins);
        // The 500 coins came after Bob had signed out, so his copy must show 300 and not 800.
        if (wasBound) {
            EXPECT_EQ(cloudCopy(test.formerAccount)["coin"].integer(), 300) << "nothing went up at the quit";
        }
    }
}

}  // namespace
}  // namespace app
