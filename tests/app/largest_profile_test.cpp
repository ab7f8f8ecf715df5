// The largest profile that the game reads (harness/largest_profile.h), against the server program on loopback. What
// the game keeps of it must be bounded, and the server must take everything that the game then sends, so that a field
// read without a bound, or a text that costs more in a request than its bound allows for, fails here.

#include <set>

#include "app/cloud_accounts.h"
#include "board/level/level_manager.h"
#include "harness/largest_profile.h"

namespace app {
namespace {

using testing::IsEmpty;
using testing::IsSupersetOf;

/// What the inbox sends from the mail queue.
const std::vector<std::string> kInboxPosts = {"receivelife.php", "sendlife.php", "refusefriend2.php"};

/// What of a record comes to a crowd: lists of kCrowd items, objects of kCrowd members, or texts of the longest try.
void findCrowds(const core::JsonReader& value, const std::string& place, std::vector<std::string>& crowds) {
    const std::size_t crowd = value.isList() ? harness::kCrowd : harness::kCrowdedMap;
    if (value.size() >= crowd || value.textOr().size() >= harness::kLongestTriedText) crowds.push_back(place);
    if (value.isList()) {
        const auto items = value.items(harness::kCrowd);
        for (std::size_t i = 0; i < items.size(); ++i) findCrowds(items[i], place + fmt::format("[{}]", i), crowds);
    }
    for (const auto& [key, member] : value.members(harness::kCrowd)) findCrowds(member, place + "." + key, crowds);
}

class LargestProfile : public CloudAccounts {
protected:
    /// The endpoints of every request that the game has made.
    static std::set<std::string> sentTo(const Phone& phone) {
        std::set<std::string> endpoints;
        for (const platform::HttpRequest& request : phone.game.http().requests()) {
            endpoints.insert(request.url.substr(request.url.rfind('/') + 1));
        }
        return endpoints;
    }
};

TEST_F(LargestProfile, KeepsEveryListBoundedAndTheServerTakesAllThatTheGameSendsFromIt) {
    Phone phone(address, 1);
    harness::playLong(phone.game);
    const harness::LargestProfile largest = harness::growLargestProfile(phone.game);
    ASSERT_THAT(largest.unsampled, IsEmpty()) << "a played profile leaves these empty: give each a sample";
    ASSERT_TRUE(largest.settled) << "the profile still grows";
    const core::JsonReader& kept = largest.kept;
    std::vector<std::string> crowds;
    findCrowds(kept, "", crowds);
    EXPECT_THAT(crowds, IsEmpty()) << "read without a bound";

    // Everything that the game sends from it, from its save file and as another install's cloud copy. The server's
    // answers to the inbox are held, so that the uploads carry the whole mail queue.
    Phone other(address, 2);
    for (Phone* each : {&phone, &other}) {
        for (const std::string_view endpoint : kInboxPosts) each->game.http().hold(endpoint);
    }
    phone.game.http().clearRequests();
    harness::restartOn(phone.game, largest.grown);
    phone.signIn("largest");
    forgeCopy(other, "other", kept.dump());
    other.signIn("other");
    for (Phone* each : {&phone, &other}) {
        for (int level = 1; level <= board::kLastMainLevel; ++level) each->profile().getBestScoreByLevel(level);
        each->player().friendScores.saveScores();
        each->player().randomFriendsManager.loadFriends();
        each->game.run(1);
        EXPECT_THAT(sentTo(*each), IsSupersetOf({"saveprofile.php", "savedata.php", "savescore.php"}));
        EXPECT_THAT(sentTo(*each), IsSupersetOf(kInboxPosts));
        EXPECT_THAT(refusedPosts(*each), IsEmpty());
    }
    for (const std::string_view account : {"largest", "other"}) {
        for (const std::string_view key :
             {"mailArray", "request", "limitTool", "levelInfo", "giftCodes", "paidOffers"}) {
            EXPECT_EQ(cloudCopy(account)[key].dump(), kept[key].dump()) << account << " " << key;
        }
    }
}

}  // namespace
}  // namespace app
