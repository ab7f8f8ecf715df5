// The most that a game can be asked at once, against the server: every friend that its largest friend limit allows,
// each of whom has sent a life, asks for one and asks for help with a gate, and every applicant that it lists.

#include <gmock/gmock.h>

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "core/server_limits.h"
#include "harness/harness.h"
#include "harness/map_play.h"
#include "harness/shared_server.h"
#include "player/amounts.h"
#include "player/services.h"
#include "res/map.h"
#include "res/social.h"
#include "res/ui.h"
#include "screens/map/map_scene.h"
#include "ui/services.h"

namespace {

using core::Json;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAreArray;

// Numbers the ids from 0, so idsOf("friend", 2) gives "friend-0" and "friend-1". The differing
// prefixes keep friends and applicants from sharing an id.
std::vector<std::string> idsOf(std::string_view kind, int count) {
    std::vector<std::string> ids;
    for (int number = 0; number < count; ++number) ids.push_back(fmt::format("{}-{}", kind, number));
    return ids;
}

/// A form value as the game wrote it, with its escapes undone.
std::string unescaped(std::string_view value) {
    std::string text;
    for (std::size_t at = 0; at < value.size(); ++at) {
        // An escape needs two characters after the percent sign: "%5B" becomes the one character
        // 0x5B, "[", and the loop's own step then passes the last digit. A percent sign with fewer
        // than two characters behind it is kept as it is.
        if (value[at] == '%' && at + 2 < value.size()) {
            text += static_cast<char>(std::stoi(std::string(value.substr(at + 1, 2)), nullptr, 16));
            at += 2;
        } else {
            text += value[at] == '+' ? ' ' : value[at];
        }
    }
    return text;
}

// The constructor fills the inbox at the server while the game is already running, so a test calls
// comeBack() before it looks at the entries. From then on there are two views to compare: what the
// game sent, through idsSentTo(), and what the server still holds, through leftAtTheServer().
class FullInbox : public testing::Test {
protected:
    FullInbox() {
        player().userData.saveProfile();
        game.step(2);
        const auto list = [](const std::vector<std::string>& ids) { return Json::listOf(ids).dump(); };
        for (const std::string& id : friends) {
            server.addPlayer(id, id);
            server.post("applyfriend.php", {{"userid", id}, {"fuids", list({me()})}});
        }
        // Agrees to the applications just made. This goes to the server directly and not through
        // the game, so idsSentTo() doesn't count it; otherwise the friends would turn up among the
        // applicants in expectEachAnsweredOnce().
        server.post("agreefriend3.php", {{"userid", me()}, {"fuids", list(friends)}});
        server.post("asklife.php", {{"userid", me()}, {"fuids", list(friends)}});
        // Three entries for each friend, which is where the factor 3 in the expected number of
        // entries comes from.
        for (const std::string& id : friends) {
            for (const std::string_view ask : {"sendlife.php", "asklife.php", "askunlock.php"}) {
                server.post(ask, {{"userid", id}, {"fuids", list({me()})}});
            }
        }
        // Nobody agrees to these, so they are still open when the game fetches its applications.
        for (const std::string& id : applicants) {
            server.addPlayer(id, id);
            server.post("applyfriend.php", {{"userid", id}, {"fuids", list({me()})}});
        }
    }

    player::Services& player() const { return game.game().player(); }
    std::string me() const { return player().userData.identity.getId(); }
    int lives() const { return player().userData.energyBags.getEnergyBagNum(core::ToolType::energy1); }
    int entries() const { return player().requestManager.getRequestCount(); }

    /// Starts the game anew, which fetches the applications and then, on the map, the friends.
    void comeBack() {
        game.restart();
        harness::waitForCover(game);
        game.tapText(res::text::play);
        game.waitFor<screens::MapScene>();
        game.run(3);
        // The bound of five ends the loop even if a popup refuses to close.
        for (int popups = 0; popups < 5 && game.game().ui().customManager.getLayerGray(); ++popups) {
            game.back();
            game.run(1.5);
        }
    }

    /// Every id that the game has sent to the endpoint, once for each time.
    std::vector<std::string> idsSentTo(std::string_view endpoint) const {
        std::vector<std::string> ids;
        for (const auto& request : game.http().requestsTo(endpoint)) {
            // The field is a JSON list inside a form value, so the escapes must go before it is
            // parsed. Each request to the endpoint must carry the field, as the result is
            // dereferenced unchecked.
            const auto sent = core::JsonReader::parse(unescaped(*platform::formField(request, "fuids")));
            for (const auto& id : sent.items(sent.size())) ids.push_back(id.textOr());
        }
        return ids;
    }
    // The lists are compared without regard to order but with regard to repeats, so an id sent
    // twice fails just as a missing one does. How the ids are spread over requests doesn't matter.
    // The game's requests are counted from before a restart too, so a second call also catches
    // answers repeated after comeBack().
    void expectEachAnsweredOnce() const {
        for (const std::string_view endpoint : {"receivelife.php", "sendlife.php", "sendunlock.php"}) {
            EXPECT_THAT(idsSentTo(endpoint), UnorderedElementsAreArray(friends)) << endpoint;
        }
        EXPECT_THAT(idsSentTo("agreefriend3.php"), UnorderedElementsAreArray(applicants));
        EXPECT_THAT(idsSentTo("refusefriend2.php"), IsEmpty());
    }
    /// What the server still holds for the player: flags of friends, and applications.
    std::map<std::string, int> leftAtTheServer() {
        std::map<std::string, int> left;
        const auto cards = core::JsonReader::parse(server.post("loadfriend2.php", {{"userid", me()}}));
        // Without all the cards, a flag that is still set could go unnoticed and pass for one that
        // was cleared.
        EXPECT_EQ(cards.size(), friends.size());
        for (const auto& card : cards.items(cards.size())) {
            for (const std::string_view flag : {"sendlife", "asklife", "askunlock"})
                left[std::string(flag)] += card[flag].exists();
        }
        left["applications"] =
            static_cast<int>(core::JsonReader::parse(server.post("loadapply.php", {{"userid", me()}})).size());
        // Adding a flag that isn't there still creates its key with a count of 0. Dropping those
        // lets an empty map mean that nothing is left.
        std::erase_if(left, [](const auto& entry) { return entry.second == 0; });
        return left;
    }

    const std::vector<std::string> friends = idsOf("friend", core::kMostFriends);
    const std::vector<std::string> applicants = idsOf("applicant", core::kMostApplicants);
    // The doubled braces are fmt's escapes for single ones, so the settings come out as a JSON
    // object with one number.
    harness::SharedServer server{fmt::format(R"({{"friendLimit": {}}})", core::kMostFriends)};
    // Declared after the server, whose address it takes, so that it is built later and destroyed
    // first.
    harness::Harness game{{.sharedServer = &server}};
};

TEST_F(FullInbox, AcceptAllAnswersEveryEntryOnceAndGrantsEachLifeOnce) {
    comeBack();
    // For example, two friends and one applicant would make 3 * 2 + 1 = 7 entries.
    ASSERT_EQ(entries(), 3 * core::kMostFriends + core::kMostApplicants);
    game.tapPicture(res::MAILBOX);
    game.run(1.5);
    game.tapText(res::text::accept_all);
    game.run(3);

    EXPECT_EQ(lives(), core::kMostFriends);
    EXPECT_EQ(entries(), 0);
    EXPECT_THAT(leftAtTheServer(), IsEmpty());
    expectEachAnsweredOnce();

    // Lives used up, so that one granted again would show.
    player().userData.energyBags.addEnergyBag(core::ToolType::energy1, -core::kMostFriends);
    game.run(1);
    comeBack();
    EXPECT_EQ(entries(), 0);
    // Called directly rather than through the button, with an inbox that must be empty by now: it
    // may neither grant a life nor send an answer.
    player().mailbox.acceptAll(player().requestManager.getRequests());
    game.run(3);
    EXPECT_EQ(lives(), 0);
    expectEachAnsweredOnce();
}

TEST_F(FullInbox, AcceptAllLeavesTheLivesThatTheBagHasNoRoomForInTheInboxAndSaysSo) {
    constexpr int kHeld = 500;
    // If the bag showed at most 600 and 150 friends sent a life, kRoom would be 100 and kLeft 50.
    // Both must stay above zero for the test to mean anything.
    constexpr int kRoom = player::kMostShownCount - kHeld;
    constexpr int kLeft = core::kMostFriends - kRoom;
    comeBack();
    player().userData.energyBags.addEnergyBag(core::ToolType::energy1, kHeld);
    game.tapPicture(res::MAILBOX);
    game.run(1.5);
    game.tapText(res::text::accept_all);
    game.run(0.5);
    // Looked for after a short run, as the message may be gone by the end of the longer one.
    EXPECT_TRUE(game.findText(res::text::mail_tip_full));
    game.run(3);

    EXPECT_EQ(lives(), player::kMostShownCount);
    EXPECT_EQ(entries(), kLeft);
    // The one key shows that a full bag holds back nothing but lives: requests and applications
    // are answered all the same.
    EXPECT_THAT(leftAtTheServer(), ElementsAre(Pair("sendlife", kLeft)));
    EXPECT_EQ(idsSentTo("receivelife.php").size(), std::size_t{kRoom});

    // With the bag used up, the rest comes in, each life once.
    player().userData.energyBags.addEnergyBag(core::ToolType::energy1, -player::kMostShownCount);
    game.run(1);
    comeBack();
    ASSERT_EQ(entries(), kLeft);
    player().mailbox.acceptAll(player().requestManager.getRequests());
    game.run(3);
    EXPECT_EQ(lives(), kLeft);
    EXPECT_EQ(entries(), 0);
    EXPECT_THAT(leftAtTheServer(), IsEmpty());
    // Covers both rounds together: kRoom lives received before the restart and kLeft after it make
    // up each friend once.
    expectEachAnsweredOnce();
}

}  // namespace
