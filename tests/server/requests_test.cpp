/*
 * Sends whole requests to the service and checks the answers, and where it matters also what the
 * database, the log or a restarted service holds afterwards. Most posts come from the fixture's
 * builders, and a test that needs a bad one alters the finished body. Restarts serve two ends:
 * they bring in new settings, and they show that an answer rests on stored data and not on memory.
 * Several tests open the database file a second time, to look at it or to change it from outside
 * the service.
 */
#include <fmt/format.h>

#include "core/codecs.h"
#include "core/server_limits.h"
#include "core/text.h"
#include "server/protocol/signature.h"
#include "server/server_fixture.h"
#include "server/storage/database.h"

namespace server {
namespace {

using serverrig::Post;
using testing::ElementsAre;
using testing::HasSubstr;

struct Requests : ServerFixture {
    // Changes the body after the builder has signed it, so an old signature stays with the new
    // text. The post is taken by value, which leaves the caller's own as it was. Every occurrence
    // of the text is replaced.
    static Post edited(Post post, std::string_view from, std::string_view to) {
        post.body = core::replaceAll(post.body, from, to);
        return post;
    }
    // These endpoints take a bare JSON body and not a form, so the game is added as a member of
    // the object.
    Post toOffers(const std::string& endpoint, core::Json body) const {
        return {"/offerwall/" + endpoint, body.add("game", service->settings().game).dump()};
    }
    std::string cloudSave() const { return ask("loaddata.php", {{"facebookid", "77"}})["userData"].textOr(); }
};

TEST_F(Requests, ABadOneGetsAClearErrorAndChangesNothing) {
    struct Case {
        Post post;
        Status status;
        // A part of the reply's body that must be there, not the whole message.
        std::string_view reason;
    };
    // Signs the data properly, so that a refusal is due to the data and not to the signature.
    const auto signedData = [this](const std::string& data) {
        const std::string verify = sign(service->settings(), "77", data);
        return posts.form("savedata.php", {{"facebookid", "77"}, {"data", data}, {"level", "1"}, {"verify", verify}});
    };
    using enum Status;
    // The cases with a wrong signature change one signed value of a finished post, or move the
    // signature to another field. The badly formed ones must be refused with badRequest instead.
    // In the last case the data alone has the largest size allowed for a body, so the other fields
    // take it over the limit.
    const Case cases[] = {
        {posts.form("moo.php", {}), notFound, "endpoint"},
        {posts.form("p.php", {}), badRequest, "\"userid\" is missing"},
        {edited(posts.profile("ann", "Ann", 1), "zentrik", "other"), badRequest, "\"game\""},
        {edited(posts.profile("ann", "Ann", 1), "Ann", "%4"), badRequest, "escape"},
        {edited(posts.profile("ann", "Ann", 1), "level=1", "level=1e9"), badRequest, "\"level\""},
        {posts.profile("a#b", "Ann", 1), badRequest, "\"userid\""},
        {posts.profile("ann", std::string(300, 'n'), 1), badRequest, "\"name\" is too long"},
        // These two have enrolled the caller by the time that they fail.
        {posts.form("applyfriend.php", {{"userid", "ann"}, {"fuids", "[[]]"}}), badRequest, "\"fuids\""},
        {posts.form("asklife.php", {{"userid", "ann"}, {"fuids", std::string(100'000, '[')}}), badRequest, "\"fuids\""},
        {posts.scores("ann", "[1]"), badRequest, "\"scores\""},
        {posts.eventScore("ann", 200'000, -5), badRequest, "\"score\""},
        {posts.contestScore("ann", 400'000, 5, 3), badRequest, "\"type\""},
        {signedData("{}"), badRequest, "\"data\""},
        {{"/offerwall/getRewardNew.php", "game=x"}, badRequest, "JSON"},
        {edited(posts.scores("ann", "{}"), "=ann", "=bob"), forbidden, "signature"},
        {edited(posts.cloudCopy("77", "secret"), "secret", "secreT"), forbidden, "signature"},
        {edited(posts.cloudCopy("77", "secret"), "verify=", "verify=&x="), forbidden, "signature"},
        {edited(posts.eventScore("ann", 200'000, 5), "score=5", "score=6"), forbidden, "signature"},
        {edited(posts.contestScore("ann", 400'000, 5, 1), "400000", "400001"), forbidden, "signature"},
        {posts.cloudCopy("77", std::string(kLargestBody, 's')), tooLarge, "too large"},
    };
    // SQLite changes data_version for a connection when another one commits a change. Both
    // readings must therefore come from this same connection, and it must not be the service's.
    Database watcher(database);
    const auto before = watcher.integer("PRAGMA data_version");
    for (const auto& [post, status, reason] : cases) {
        const Reply reply = send(post);
        EXPECT_EQ(reply.status, status) << reason;
        EXPECT_THAT(reply.body, HasSubstr(reason));
    }
    EXPECT_EQ(watcher.integer("PRAGMA data_version"), before);
    EXPECT_THAT(log.lines(), testing::Contains("server: savedata.php refused: the signature is wrong"));
    // No line may hold the start of the saved text, which "secret" and "secreT" share, nor a run
    // of 32 hex digits such as a signature.
    EXPECT_THAT(log.lines(), testing::Each(testing::Not(testing::ContainsRegex("secre|[0-9a-f]{32}"))));

    // Shows that the number does move on a real change, without which the equality above would
    // prove nothing.
    addPlayers({"ann"});
    EXPECT_NE(watcher.integer("PRAGMA data_version"), before);
}

TEST_F(Requests, AFailureOfTheDatabaseUndoesTheRequestAndIsNoSuccess) {
    Database operatorsShell(database);
    // Takes away a table that the contest post needs while the service is running. No contestant
    // may remain from the failed request, and a request that does without the table must still
    // succeed.
    operatorsShell.runScript("DROP TABLE team_totals");
    EXPECT_EQ(send(posts.contestScore("ann", 400'000, 5, 1)).status, Status::failed);
    EXPECT_EQ(operatorsShell.integer("SELECT count(*) FROM contestants"), 0);
    EXPECT_EQ(tell(posts.profile("ann", "Ann", 1)), "OK");
}

TEST_F(Requests, ADatabaseOfANewerServerOrNoDatabaseAtAllIsRefused) {
    Database(database).runScript("PRAGMA user_version = 99");
    EXPECT_THAT(Service::open({}, database, clock, 1).error().message, HasSubstr("version 99"));
    // Long enough to be read as a database header, yet it is none. The error must name the file.
    write("notes.txt", std::string(200, 'x'));
    EXPECT_THAT(Service::open({}, folder.path() + "notes.txt", clock, 1).error().message, HasSubstr("notes.txt"));
}

TEST_F(Requests, TheLastCloudCopyComesBackAsItWasSent) {
    EXPECT_EQ(tell(posts.form("loaddata.php", {{"facebookid", "77"}})), "");
    // Holds characters with a meaning in forms, in SQL and in JSON, and some outside ASCII, so a
    // missed escape on the way in or out would alter the text.
    const std::string save = R"({"name": "100% a+b&c=d '); DROP TABLE players; -- 猫"})";
    tell(posts.cloudCopy("77", "older"));
    tell(posts.cloudCopy("77", save));
    // Makes the copy come from the file. Only the later of the two may be left.
    restart();
    EXPECT_EQ(cloudSave(), save);
}

TEST_F(Requests, AGiftCodeIsGoodForItsUsesAcrossRestartsAndAPlayersRepeatUsesNoMore) {
    const std::string settings = R"({"giftCodes": {"moo*1": {"uses": 2, "items": {"coin": 50, "level": 10}}}})";
    const std::string items = R"({"errorcode":0,"items":[{"count":50,"type":2},{"count":10,"type":3}]})";
    // Restarts before each try, so the count of uses has to come from the database. Without a
    // userid the field is left out altogether.
    const auto redeem = [&](const std::string& code, std::optional<std::string> userid = {}) {
        restart(settings);
        serverrig::Form fields{{"giftcode", code}};
        if (userid) fields.emplace_back("userid", *userid);
        return ask("giftcode.php", fields).dump();
    };
    EXPECT_EQ(redeem("welcome"), R"({"errorcode":1})");
    EXPECT_EQ(redeem("welcome", "ann"), R"({"errorcode":1})");
    EXPECT_EQ(redeem("moo*1", "ann"), items);
    // Ann's answer was lost: her repeats take no use, whatever the settings say of the code now.
    EXPECT_EQ(redeem("moo*1", "ann"), items);
    // Takes the second and last use. With no player named there is nobody to recognise, so a later
    // nameless try gets error 2, as bob does.
    EXPECT_EQ(redeem("moo*1"), items);
    EXPECT_EQ(redeem("moo*1", "bob"), R"({"errorcode":2})");
    EXPECT_EQ(redeem("moo*1"), R"({"errorcode":2})");
    EXPECT_EQ(redeem("moo*1", "ann"), items);
    // The code is no longer in the settings, yet ann still gets her items from what was stored.
    restart();
    EXPECT_EQ(ask("giftcode.php", {{"giftcode", "moo*1"}, {"userid", "ann"}}).dump(), items);
    EXPECT_EQ(send(posts.form("giftcode.php", {{"giftcode", "moo*1"}, {"userid", "a#b"}})).status, Status::badRequest);
}

TEST_F(Requests, APlayersRepeatGetsItsItemsOnlyAmongTheCodesThatThePlayerWasLastAnsweredWith) {
    const auto redeem = [this](const std::string& code) {
        return ask("giftcode.php", {{"giftcode", code}, {"userid", "ann"}})["items"].exists();
    };
    restart(R"({"giftCodes": {"old": {"uses": 1, "items": {"diamond": 5}}}})");
    ASSERT_TRUE(redeem("old"));
    auto codes = core::Json::object();
    for (int code = 0; code < core::kMostGiftCodes; ++code) {
        codes.add(fmt::format("c{}", code),
                  core::Json::object({{"uses", 1}, {"items", core::Json::object({{"coin", 1}})}}));
    }
    restart(core::Json::object({{"giftCodes", codes}}).dump());
    // Answers c0 to c998, which are 999 codes, so "old" is still among the latest thousand.
    for (int code = 0; code + 1 < core::kMostGiftCodes; ++code) ASSERT_TRUE(redeem(fmt::format("c{}", code)));
    // Gone from the settings, and the 999 answered since leave it among the latest; a repeat makes it the latest.
    EXPECT_TRUE(redeem("old"));
    // After c0 have now come c1 to c998, "old" and c999, a thousand in all, so c0 is forgotten.
    // Its one use is spent, and ann gets nothing.
    ASSERT_TRUE(redeem(fmt::format("c{}", core::kMostGiftCodes - 1)));
    EXPECT_FALSE(redeem("c0")) << "answered before 1,000 others";
    // Repeats count as answers too: c999 and these 998 make 999 since "old".
    for (int code = 1; code + 1 < core::kMostGiftCodes; ++code) ASSERT_TRUE(redeem(fmt::format("c{}", code)));
    EXPECT_TRUE(redeem("old")) << "with 999 answered after it";
    // Puts 999 answers after "old". The "new" code below is the thousandth and pushes it out,
    // while c1 is then the oldest one still remembered.
    for (int code = 1; code < core::kMostGiftCodes; ++code) ASSERT_TRUE(redeem(fmt::format("c{}", code)));
    restart(R"({"giftCodes": {"new": {"uses": 1, "items": {"coin": 1}}}})");
    ASSERT_TRUE(redeem("new"));
    EXPECT_EQ(ask("giftcode.php", {{"giftcode", "old"}, {"userid", "ann"}}).dump(), R"({"errorcode":2})");
    EXPECT_TRUE(redeem("c1"));
}

TEST_F(Requests, ADatabaseFromBeforeGiftTakersCountsItsUsesOnAndRemembersNewTakers) {
    // Closes the service before its file is altered. The block below closes the second connection
    // in turn, before the restart opens the file again.
    service.reset();
    {
        Database older(database);
        older.runScript("DROP TABLE gift_takers; PRAGMA user_version = 2");
        // One use is spent with no record of who took it. ann takes the second of two, so bob is
        // refused, and her repeat is known by the new table.
        older.change("INSERT INTO gift_uses VALUES ('moo', 1)");
    }
    restart(R"({"giftCodes": {"moo": {"uses": 2, "items": {"diamond": 5}}}})");
    const std::string items = R"({"errorcode":0,"items":[{"count":5,"type":1}]})";
    EXPECT_EQ(ask("giftcode.php", {{"giftcode", "moo"}, {"userid", "ann"}}).dump(), items);
    EXPECT_EQ(ask("giftcode.php", {{"giftcode", "moo"}, {"userid", "bob"}}).dump(), R"({"errorcode":2})");
    EXPECT_EQ(ask("giftcode.php", {{"giftcode", "moo"}, {"userid", "ann"}}).dump(), items);
}

TEST_F(Requests, AHostTooLongToNameInAnAnswerIsRefused) {
    const auto post = posts.form("p.php", {{"userid", "ann"}});
    // The longest host allowed passes and one character more does not.
    for (const std::size_t length : {core::kLongestServedText, core::kLongestServedText + 1}) {
        const std::string host(length, 'h');
        // Calls the service directly, since a Post has no place for a host.
        const Reply reply = service->answer({.path = post.path, .body = post.body, .host = host});
        EXPECT_EQ(reply.status, length <= core::kLongestServedText ? Status::ok : Status::badRequest) << length;
    }
}

TEST_F(Requests, AnOfferIsListedUntilItIsInstalledOrClaimed) {
    using core::Json;
    restart(R"({"publicUrl": "https://play.example/"})");
    const auto offers = [this](const char* userid, const Json& installed) {
        return ask(toOffers("getAdListNew.php", Json::object({{"userid", userid}, {"othergames", installed}})));
    };
    const auto first = offers("ann", Json::object()).at(0);
    // Leaves only the path, which get() can ask for. The sum in the offer must fit the bytes
    // served there.
    const std::string icon = core::replaceAll(first["icon"].textOr(), "https://play.example", "");
    EXPECT_EQ(core::md5(get(icon).body), first["iconmd5"].text());
    // With the first offer's package installed only the second is left. The installed games may
    // come as an object, as above, or as a list.
    EXPECT_THAT(column(offers("ann", Json::list({first["package"]})), "aid"), ElementsAre("2"));

    const auto claim = Json::object({{"userid", "ann"}, {"aids", Json::object({{"2", "any"}})}});
    tell(toOffers("getRewardNew.php", Json::object({{"users", Json::list({claim})}})));
    // ann's claim hides offer 2 from her alone, as bob still sees both.
    EXPECT_THAT(column(offers("ann", Json::list()), "aid"), ElementsAre("1"));
    EXPECT_THAT(column(offers("bob", Json::list()), "aid"), ElementsAre("1", "2"));
}

TEST_F(Requests, PatchesLeadOnFromTheGamesVersionAndNoOtherFileIsServed) {
    for (const std::string name : {"patch-100.zip", "patch-29.zip", "patch-28.zip"}) {
        // Each file holds its own name, so the sums of two patches differ and a mix-up would show.
        write(name, name);
        write(name + ".sig", "signed");
    }
    restart(R"({"patchFolder": "."})");
    Post post = posts.form("", {{"coreversion", "1"}, {"cppversion", "1"}, {"resversion", "28"}});
    post.path = "/pluvmarch/kq/resource.php";
    const auto info = ask(post);
    EXPECT_EQ(info["current"].dump(), R"({"coreversion":1,"cppversion":1,"resversion":100})");
    // Patches go by number: as text, 100 would come before 29. Patch 28 is left out because the
    // game has it already, and the gap up to 100 does no harm.
    EXPECT_THAT(column(info["resources"], "file"), ElementsAre("patch-29.zip", "patch-100.zip"));
    EXPECT_EQ(info["resources"].at(0)["md5"].text(), core::md5(get("/resource/1/k7/patch-29.zip").body));
    EXPECT_EQ(get("/resource/1/k7/patch-29.zip.sig").body, "signed");
    for (const char* path : {"/resource/1/k7/server.db", "/resource/1/k7/../k7/settings.json", "/pictures/", "/"}) {
        EXPECT_EQ(get(path).status, Status::notFound) << path;
    }
}

TEST_F(Requests, ALongChainOfPatchesIsListedInParts) {
    // One patch more than a single answer lists, counted from version 28.
    const int last = 28 + core::kMostPatches + 1;
    for (int version = 29; version <= last; ++version) {
        write(fmt::format("patch-{}.zip", version), "zip");
        write(fmt::format("patch-{}.zip.sig", version), "signed");
    }
    restart(R"({"patchFolder": "."})");
    const auto askFrom = [this](int version) {
        Post post =
            posts.form("", {{"coreversion", "1"}, {"cppversion", "1"}, {"resversion", std::to_string(version)}});
        post.path = "/pluvmarch/kq/resource.php";
        return ask(post);
    };
    const auto first = askFrom(28);
    EXPECT_EQ(first["resources"].size(), std::size_t{core::kMostPatches});
    // The version told is the one that the listed patches lead to, not the newest there is. The
    // game asks again from it and gets the last patch.
    EXPECT_EQ(first["current"]["resversion"].integer(), last - 1);
    const auto rest = askFrom(last - 1);
    EXPECT_THAT(column(rest["resources"], "file"), ElementsAre(fmt::format("patch-{}.zip", last)));
    EXPECT_EQ(rest["current"]["resversion"].integer(), last);
}

TEST_F(Requests, TheLatestThousandCrashReportsAreKept) {
    // Sends 1001 reports, numbered from 0, so exactly the first must go and "1" becomes the
    // oldest.
    for (int report = 0; report <= 1000; ++report) {
        tell(posts.form("saverror.php", {{"channel", ""}, {"version", "1.1.28"}, {"error", std::to_string(report)}}));
    }
    EXPECT_EQ(Database(database).text("SELECT error FROM crash_reports ORDER BY id"), "1");
}

}  // namespace
}  // namespace server
