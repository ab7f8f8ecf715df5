// The longest answers of the game server, as the real server builds them.

#include "harness/longest_answers.h"

#include <fmt/format.h>

#include <climits>

#include "core/json.h"
#include "core/numbers.h"
#include "core/server_answers.h"
#include "platform/environment.h"
#include "player/live/festival_type.h"
#include "player/live/game_server.h"
#include "player/live/live_records.h"

namespace harness {
namespace {

using core::Json;

/// An id of the most characters that the server takes, which it writes as they are: `n` in dashes and underscores.
std::string dearId(unsigned n) {
    // Bit 0 of `n` comes first, so 5 gives "-_-" and then underscores up to kLongestId. Past bit
    // 31 the guard stops the shift, which would be undefined on a 32-bit number, and the rest is
    // filled with underscores. Two numbers give different ids as long as their differing bits fall
    // within the length.
    std::string id;
    for (std::size_t bit = 0; bit < core::kLongestId; ++bit) id += (bit < 32 && (n >> bit) & 1) ? '-' : '_';
    return id;
}
// All underscores, the id of number 0. Ranges from idsFrom that start at 1 therefore leave this
// player out, and those that start at 0 hold it as their first item.
const std::string kMe = dearId(0);
const std::string kDearName(core::kLongestName, '\x01');
/// A text of settings at its longest, of characters that the server writes as six.
const std::string kDearSetting = std::string(R"(")") + [] {
    // The raw string keeps the backslash, so each turn adds six characters of JSON source that
    // parse to a single one. The text thus counts kLongestServedText characters once read. The
    // quotes around it are part of the constant, so it goes into a settings template as a whole
    // value, without quotes there.
    std::string text;
    for (std::size_t at = 0; at < core::kLongestServedText; ++at) text += R"(\u0001)";
    return text;
}() + R"(")";
// "2147483647", ten digits, kept as text because the fields of a post are strings.
const std::string kLargest = std::to_string(INT_MAX);
/// The most that settings give of anything, and their highest level.
constexpr int kMostAmount = 1'000'000'000;
constexpr int kLastLevel = 510;
constexpr std::string_view kGame = "com.brisvane.zentrik";

// A form field holds only text, so a list of ids travels as its JSON dump inside the field.
std::string listOf(const std::vector<std::string>& ids) {
    return Json::listOf(ids).dump();
}
// Takes `count` numbers from `first` on: idsFrom(1, 3) gives the ids of 1, 2 and 3. A count of 0
// gives an empty list.
std::vector<std::string> idsFrom(unsigned first, unsigned count) {
    std::vector<std::string> ids;
    for (unsigned n = first; n < first + count; ++n) ids.push_back(dearId(n));
    return ids;
}

/// A card of the longest name, the icon of the most digits and the highest level and stars.
void addDearPlayer(SharedServer& server, const std::string& id) {
    // The smallest long long is chosen over the largest for its minus sign: 19 digits and the sign
    // make 20 characters.
    server.post("saveprofile.php", {{"userid", id},
                                    {"name", kDearName},
                                    {"icon", std::to_string(LLONG_MIN)},
                                    {"level", kLargest},
                                    {"star", kLargest}});
}
// Hands back the ids in the order of their numbers, so that a caller can go on to act for the same
// players or name them in a request.
std::vector<std::string> addDearPlayers(SharedServer& server, unsigned first, unsigned count) {
    auto ids = idsFrom(first, count);
    for (const std::string& id : ids) addDearPlayer(server, id);
    return ids;
}

/// A score for every level, each of ten digits.
void saveDearScores(SharedServer& server, const std::string& id) {
    // Besides the current level the record has one member per level, with the number as its key:
    // "1", "2" and so on, up to and including kLastScoredLevel.
    auto record = Json::object({{"curLevel", core::kLastScoredLevel}});
    for (int level = 1; level <= core::kLastScoredLevel; ++level) record.add(std::to_string(level), INT_MAX);
    // The signature is made over the same text that goes out as `scores`. Both come from a dump of
    // the finished record, so nothing may be added to it between the two.
    server.post("savescore.php",
                {{"facebookid", id}, {"scores", record.dump()}, {"verify", server.sign(id, record.dump())}});
}

/// The window of this kind that is open, as the calendar names it.
std::string openPeriod(SharedServer& server, player::ActivityType kind) {
    // The clock has to move first: the request below asks for what is open at the server's present
    // time. The jump stays in force afterwards, so scores that the caller saves next fall into the
    // same window.
    server.skipTo(kind);
    const auto open = core::JsonReader::parse(
        server.post("activityleveltime.php", {{"types", Json::list({core::toInt(kind)}).dump()}, {"version", "5"}}));
    // The `level` of the first entry is the name of the period. It is turned into text because the
    // event endpoints take it as a form field and as a part of the signed text.
    return std::to_string(open.items(1).at(0)["level"].int64().value());
}

// Signs the period and the score joined by a hash sign, so period 7 is signed as "7#2147483647".
// The answer is passed on, which lets the score endpoints use this as their whole build, while the
// rank endpoints call it to fill the table and drop the result.
std::string saveEventScore(SharedServer& server, const std::string& id, const std::string& period,
                           std::string_view endpoint = "festivalscore.php") {
    return server.post(endpoint, {{"userid", id},
                                  {"level", period},
                                  {"score", kLargest},
                                  {"type", "1"},
                                  {"verify", server.sign(id, period + "#" + kLargest)}});
}

// For endpoints that are asked by their full path and with a body of their own making, JSON or a
// form, where SharedServer::post takes an endpoint's name and a list of fields.
std::string askAside(SharedServer& server, std::string_view path, std::string body) {
    return server.answer({.url = fmt::format("http://127.0.0.1{}", path), .post = std::move(body)}).response;
}

/// 100 entries of a list of the calendar, each a copy of `entry`.
std::string hundredOf(std::string_view list, std::string_view entry) {
    // The result is one member, name and list, without braces around it, because serverSettings()
    // sets it inside the object that it builds.
    std::vector<std::string> entries(core::kMostCalendarEntries, std::string(entry));
    return fmt::format(R"("{}": [{}])", list, fmt::join(entries, ","));
}

std::string longestOffers() {
    // The dump adds the quotes and escapes whatever the folder's path needs escaped, so the
    // template takes it as a finished JSON value. Its length depends on where the package folder
    // lies.
    const std::string icon = Json(platform::packageFolder() + "res/images/server/offer_pond.png").dump();
    std::vector<std::string> offers;
    for (int aid = 0; aid < core::kMostOffers; ++aid) {
        // Doubled braces come out as single ones. Argument 0 is used four times, so each offer
        // carries the dearest text as its aid, name, package and referrer.
        offers.push_back(fmt::format(R"({{"aid": {0}, "name": {0}, "package": {0}, "referrer": {0}, "icon": {1},
                                        "reward": {2}}})",
                                     kDearSetting, icon, kMostAmount));
    }
    // One aid for all: the server lists them all the same.
    return fmt::format(R"("offers": [{}])", fmt::join(offers, ","));
}

std::string longestNotes() {
    // The title and the content are both the dearest text. As with the offers, one note is
    // formatted once and then repeated up to the limit.
    const std::string note =
        fmt::format(R"({{"from": "2024-01-01 17h", "every": "7d", "fromLevel": {1}, "title": {0}, "content": {0}}})",
                    kDearSetting, kLastLevel);
    std::vector<std::string> notes(core::kMostNotes, note);
    return fmt::format(R"("notes": [{}])", fmt::join(notes, ","));
}

}  // namespace

std::vector<LongestAnswer> longestAnswers() {
    // Builds the entry for endpoints that are asked with one player and a single other id, with no
    // settings and nothing stored beforehand. The view is captured by value; it points at a string
    // literal, so it stays valid after this function returns.
    const auto done = [](std::string_view endpoint) {
        return LongestAnswer{endpoint, "", [endpoint](SharedServer& server) {
                                 return server.post(endpoint, {{"userid", kMe}, {"fuids", listOf(idsFrom(1, 1))}});
                             }};
    };
    // Each entry pairs the settings that its server must be made with and the steps that fill that
    // server. A build relies on its own settings, so it can't run on a server made for another
    // entry.
    std::vector<LongestAnswer> table = {
        {"p.php", fmt::format(R"("publicUrl": {})", kDearSetting),
         [](SharedServer& server) {
             // The card must be stored before the request that names its owner.
             addDearPlayer(server, kMe);
             return server.post("p.php", {{"userid", kMe}});
         }},
        {"activitygifttime.php",
         hundredOf("packs", R"({"kind": "chineseYear", "from": "2024-01-07", "every": "year", "lasts": "29d",
                               "rows": [1, 2]})"),
         [](SharedServer& server) {
             // The hundred packs are copies with the same dates, so one jump opens them all
             // together. The tasks of activityeventtime.php last a day and recur every day, which
             // is why that entry needs no jump.
             server.skipTo(player::FestivalType::ChineseyearPack);
             return server.post("activitygifttime.php",
                                {{"types", Json::list({core::toInt(player::FestivalType::ChineseyearPack)}).dump()},
                                 {"version", "4"}});
         }},
        {"activityleveltime.php",
         hundredOf("activities", R"({"kind": "copy", "from": "2024-01-15", "every": "28d", "lasts": "7d",
                                    "levels": [[13, 19, 24, 14, 22, 28], [12, 20, 27, 17, 25, 33]]})"),
         [](SharedServer& server) {
             // These windows are open for 7 days out of every 28, so the clock has to be brought
             // to one before asking.
             server.skipTo(player::ActivityType::levelcopy);
             return server.post(
                 "activityleveltime.php",
                 {{"types", Json::list({core::toInt(player::ActivityType::levelcopy)}).dump()}, {"version", "5"}});
         }},
        {"activityeventtime.php",
         hundredOf("tasks", fmt::format(R"({{"kind": "buyDiamonds", "from": "2024-01-01", "every": "1d", "lasts": "1d",
                                              "count": {0}, "reward": {0}}})",
                                        kMostAmount)),
         [](SharedServer& server) { return server.post("activityeventtime.php", {}); }},
        {"activitycopywriter.php", longestNotes(),
         [](SharedServer& server) { return server.post("activitycopywriter.php", {}); }},

        {"saveprofile.php", "",
         [](SharedServer& server) {
             return server.post("saveprofile.php",
                                {{"userid", kMe}, {"name", kDearName}, {"icon", "1"}, {"level", "1"}, {"star", "0"}});
         }},
        {"savescore.php", "",
         [](SharedServer& server) {
             saveDearScores(server, kMe);
             return std::string("OK");
         }},
        {"loadscore.php", "",
         [](SharedServer& server) {
             // Starting at 0 puts kMe in front of kMostFriends others: the player's own scores and
             // those of a full list of friends.
             const auto ids = idsFrom(0, core::kMostFriends + 1);
             for (const std::string& id : ids) saveDearScores(server, id);
             return server.post("loadscore.php", {{"facebookids", listOf(ids)}});
         }},

        {"loadstranger.php", "",
         [](SharedServer& server) {
             // One more than the limit, because number 0 is kMe, who asks. That leaves
             // kMostStrangers cards of other players.
             addDearPlayers(server, 0, core::kMostStrangers + 1);
             return server.post("loadstranger.php", {{"userid", kMe}});
         }},
        done("applyfriend.php"),
        {"loadapply.php", "",
         [](SharedServer& server) {
             addDearPlayer(server, kMe);
             // The applicant is the `userid` and kMe the one applied to, so all the applications
             // gather at kMe. The loop keeps the returned list alive until it ends.
             for (const std::string& id : addDearPlayers(server, 1, core::kMostApplicants)) {
                 server.post("applyfriend.php", {{"userid", id}, {"fuids", listOf({kMe})}});
             }
             return server.post("loadapply.php", {{"userid", kMe}});
         }},
        {"agreefriend3.php", "",
         [](SharedServer& server) {
             addDearPlayer(server, kMe);
             // The list is kept because the same ids are named again when kMe agrees to all of
             // them in one request.
             const auto applicants = addDearPlayers(server, 1, core::kMostApplicants);
             for (const std::string& id : applicants) {
                 server.post("applyfriend.php", {{"userid", id}, {"fuids", listOf({kMe})}});
             }
             return server.post("agreefriend3.php", {{"userid", kMe}, {"fuids", listOf(applicants)}});
         }},
        done("refusefriend2.php"),
        done("delfriend2.php"),

        {"loadfriend2.php", "",
         [](SharedServer& server) {
             addDearPlayer(server, kMe);
             // Friendship takes two steps here: every friend applies to kMe, then kMe agrees to
             // the whole list at once. The mails come after that, between players who are friends
             // by then.
             const auto friends = addDearPlayers(server, 1, core::kMostFriends);
             for (const std::string& id : friends) {
                 server.post("applyfriend.php", {{"userid", id}, {"fuids", listOf({kMe})}});
             }
             server.post("agreefriend3.php", {{"userid", kMe}, {"fuids", listOf(friends)}});
             // kMe asks every friend for a life and an unlock before the friends send theirs in
             // the loop below, so the sends follow a request.
             server.post("asklife.php", {{"userid", kMe}, {"fuids", listOf(friends)}});
             server.post("askunlock.php", {{"userid", kMe}, {"fuids", listOf(friends)}});
             // Each friend sends kMe all four kinds of mail, so 10 friends would make 40 posts.
             for (const std::string& id : friends) {
                 for (const std::string_view mail :
                      {"sendlife.php", "asklife.php", "sendunlock.php", "askunlock.php"}) {
                     server.post(mail, {{"userid", id}, {"fuids", listOf({kMe})}});
                 }
             }
             return server.post("loadfriend2.php", {{"userid", kMe}});
         }},
        done("asklife.php"),
        done("sendlife.php"),
        done("receivelife.php"),
        done("askunlock.php"),
        done("sendunlock.php"),
        done("receiveunlock.php"),

        {"savedata.php", "",
         [](SharedServer& server) {
             // The smallest envelope with both members. It is held in a variable so that the text
             // sent and the text signed are the same.
             const std::string envelope = R"({"userData":"a","md5Digest":"b"})";
             return server.post(
                 "savedata.php",
                 {{"facebookid", kMe}, {"data", envelope}, {"level", "1"}, {"verify", server.sign(kMe, envelope)}});
         }},
        {"loaddata.php", "",
         [](SharedServer& server) {
             // The longest copy that a request carries: letters, which a form sends as they are.
             const std::string head = R"({"md5Digest":"b","userData":")", tail = R"("})";
             // Measures the form with an empty filler, with the id, head and tail in their
             // URL-encoded length. The signature of an empty text stands in for the real one,
             // which can't be made yet, so this counts on signatures being equally long whatever
             // they sign.
             const std::size_t rest =
                 fmt::format("game={}&facebookid={}&data={}{}&level=1&verify={}", kGame,
                             player::convertCommonStringToUrlString(kMe), player::convertCommonStringToUrlString(head),
                             player::convertCommonStringToUrlString(tail), server.sign(kMe, ""))
                     .size();
             // The filler takes up what is left: with a limit of 1000 and a rest of 300 it would
             // be 700 letters. The subtraction is unsigned, so `rest` must stay below the limit.
             // Anything added to the form has to be counted in `rest` too.
             const std::string envelope = head + std::string(core::kLargestRequest - rest, 'a') + tail;
             server.post(
                 "savedata.php",
                 {{"facebookid", kMe}, {"data", envelope}, {"level", "1"}, {"verify", server.sign(kMe, envelope)}});
             return server.post("loaddata.php", {{"facebookid", kMe}});
         }},
        {"bindfacebook.php", "",
         [](SharedServer& server) {
             return server.post("bindfacebook.php", {{"facebookid", kMe}, {"userid", kMe}});
         }},
        {"importfriendfb.php", "",
         [](SharedServer& server) {
             // Account numbers start at bit 31 and player numbers at 1, so no account shares an id
             // with a player. The bit shows as a dash in the 32nd character, which the id must be
             // long enough to hold.
             const auto accounts = idsFrom(1u << 31, core::kMostFriends);
             const auto players = idsFrom(1, core::kMostFriends);
             // Binds the accounts to the players pair by pair. It must come before the import,
             // which names only the accounts.
             for (std::size_t at = 0; at < accounts.size(); ++at) {
                 server.post("bindfacebook.php", {{"facebookid", accounts[at]}, {"userid", players[at]}});
             }
             return server.post("importfriendfb.php", {{"userid", kMe}, {"facebookids", listOf(accounts)}});
         }},

        {"festivalscore.php", "",
         [](SharedServer& server) {
             // The inner call runs first and leaves the clock inside the window, so the score is
             // saved while the event is open.
             return saveEventScore(server, kMe, openPeriod(server, player::ActivityType::levelcopy));
         }},
        {"festivalrank.php", "",
         [](SharedServer& server) {
             // The period is read once and used for every score and for the ranking, so that all
             // of them speak of the same window.
             const std::string period = openPeriod(server, player::ActivityType::levelcopy);
             const auto players = addDearPlayers(server, 0, core::kMostFriends + 1);
             for (const std::string& id : players) saveEventScore(server, id, period);
             return server.post("festivalrank.php", {{"userid", kMe}, {"level", period}, {"fuids", listOf(players)}});
         }},
        {"festivallastrank.php", "",
         [](SharedServer& server) {
             // The order matters: the period is named and the score saved while the window is
             // open, then the clock passes its end, and the ranking is asked for under the name
             // kept from before.
             const std::string period = openPeriod(server, player::ActivityType::levelcopy);
             saveEventScore(server, kMe, period);
             server.skipPast(player::ActivityType::levelcopy);
             return server.post("festivallastrank.php", {{"userid", kMe}, {"level", period}});
         }},
        {"jolvyactivityscore.php", "",
         [](SharedServer& server) {
             // Same steps as for festivalscore.php, with the other kind of event and the endpoint
             // given in place of the default.
             return saveEventScore(server, kMe, openPeriod(server, player::ActivityType::vs), "jolvyactivityscore.php");
         }},
        {"jolvyactivityrank.php", "",
         [](SharedServer& server) {
             const std::string period = openPeriod(server, player::ActivityType::vs);
             saveEventScore(server, kMe, period, "jolvyactivityscore.php");
             return server.post("jolvyactivityrank.php", {{"userid", kMe}, {"level", period}});
         }},

        {"giftcode.php",
         fmt::format(R"("giftCodes": {{"everything": {{"uses": 1, "items": {{"diamond": {0}, "coin": {0},
                        "level": {0}, "forceremove": {0}, "moveadd5": {0}, "arrowsetting": {0}, "rearrange": {0},
                        "energy30": {0}, "energy5": {0}, "energy1": {0}, "purchase": {0}}}}}}})",
                     kMostAmount),
         [](SharedServer& server) {
             // The code is the one that this entry's settings define, with the largest amount for
             // every item. It has a single use, which this request takes.
             return server.post("giftcode.php", {{"giftcode", "everything"}});
         }},
        {"getAdListNew.php", longestOffers(),
         [](SharedServer& server) {
             return askAside(server, "/offerwall/getAdListNew.php",
                             Json::object({{"game", kGame}, {"userid", kMe}, {"othergames", Json::list()}}).dump());
         }},
        {"getRewardNew.php", "",
         [](SharedServer& server) {
             return askAside(server, "/offerwall/getRewardNew.php",
                             Json::object({{"game", kGame}, {"users", Json::list()}}).dump());
         }},

        {"saverror.php", "",
         [](SharedServer& server) {
             return server.post("saverror.php", {{"channel", "a"}, {"version", "1"}, {"error", "b"}});
         }},
        {"resource.php", "",
         [](SharedServer& server) {
             // askAside sends the body as it stands, so the form is written out here by hand, its
             // fields joined with ampersands.
             return askAside(server, "/pluvmarch/kq/resource.php",
                             fmt::format("game={}&coreversion=2147483647&cppversion=2147483647&resversion=0", kGame));
         }},
    };
    return table;
}

// The two cases differ by the comma: with no settings, the template would leave `999, }`, which
// isn't valid JSON. Otherwise the members follow the limit, as in `{"friendLimit": 999, "notes":
// [...]}`.
std::string LongestAnswer::serverSettings() const {
    return settings.empty() ? R"({"friendLimit": 999})" : fmt::format(R"({{"friendLimit": 999, {}}})", settings);
}

}  // namespace harness
