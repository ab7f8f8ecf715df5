#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "core/server_limits.h"
#include "core/text.h"

namespace core {

// The longest answer that a sound server sends each endpoint, as it writes it: every list at its most, every stored
// text at its longest and at its dearest characters, every number at its most digits. A game takes no longer answer,
// which fails as it arrives like a network error, so that no answer is held or read past what a server sends.

namespace answer {

/// The frame of an answer, as the server writes it around its values.
constexpr std::size_t frame(std::string_view literal) {
    return literal.size();
}
/// A text that the server stores as it was sent, in quotes: a byte of it can be a control character, which the server
/// writes as a six-character escape.
constexpr std::size_t text(std::size_t bytes) {
    return 2 + 6 * bytes;
}
/// A list of `count` items, each of `item` at the most.
constexpr std::size_t list(std::size_t count, std::size_t item) {
    return 2 + count * item + (count > 0 ? count - 1 : 0);
}

/// An id in quotes, whose characters (core::isSendableId) need no escape.
inline constexpr std::size_t kId = 2 + kLongestId;
/// A number of 32 bits, and of 64, with their sign.
inline constexpr std::size_t kInt = 11;
inline constexpr std::size_t kInt64 = 20;
/// A whole number that the server takes from 0 or -1 to the largest `int`, such as a level, a star count or a score.
inline constexpr std::size_t kCount = 10;
/// An MD5 digest in hex, in quotes.
inline constexpr std::size_t kDigest = 2 + 32;
/// The bytes of the address of a picture that the server serves: its own address (the one set, or "http://" and where
/// it was reached), "/pictures/", the digest and the extension of the file named in its settings.
inline constexpr std::size_t kLongestPictureUrl = 7 + kLongestServedText + 10 + 32 + kLongestServedText;
inline constexpr std::size_t kPictureUrl = text(kLongestPictureUrl);

/// A player's card: `{"userid":…,"name":…,"icon":…,"level":…,"star":…}`. The icon is any whole number of 64 bits.
inline constexpr std::size_t kCard =
    frame(R"({"userid":,"name":,"icon":,"level":,"star":})") + kId + text(kLongestName) + kInt64 + 2 * kCount;
/// A friend's card, with every flag of mail set.
inline constexpr std::size_t kFriendCard = kCard + frame(R"(,"asklife":1,"sendlife":1,"askunlock":1,"sendunlock":1)");
/// A score record: `{"1":…,…,"511":…,"curLevel":511}`, a score of ten digits for every level.
constexpr std::size_t scoreRecord() {
    std::size_t levels = 0;
    for (int level = 1; level <= kLastScoredLevel; ++level) {
        const std::size_t digits = level < 10 ? 1 : level < 100 ? 2 : 3;
        levels += frame(R"("":,)") + digits + kCount;
    }
    return 2 + levels + frame(R"("curLevel":511)");
}
/// A player's standing in an event: `{"score":…,"rank":…}`.
inline constexpr std::size_t kStanding = frame(R"({"score":,"rank":})") + kCount + kInt;
/// A list of the calendar, far more than the longest takes. An entry is a few numbers, but for a copy challenge's
/// levels: three for each 84 hours of its window, some 1.3 KB for a window of a year.
inline constexpr std::size_t kCalendar = kMostCalendarEntries * (4 << 10);
/// An answer that says it was done.
inline constexpr std::size_t kDone = frame("OK");

}  // namespace answer

/// An endpoint of the game server, with the longest answer that it sends.
struct Endpoint {
    std::string_view name;
    std::size_t longestAnswer;
};

inline constexpr Endpoint kEndpoints[] = {
    // {"currenttime":…,"buy2immortal":{"open":false,"interval":…},"rate":{"start":…,"show":1,"interval":…,
    // "reward":…},"friendsize":…,"user":{"code":"…"},"discount":{"starttime":…,"endtime":…,"poster":…,"extra":…}}
    {"p.php", answer::frame(R"({"currenttime":,"buy2immortal":{"open":false,"interval":},"rate":{"start":,"show":1,)"
                            R"("interval":,"reward":},"friendsize":,"user":{"code":""},"discount":{"starttime":,)"
                            R"("endtime":,"poster":,"extra":}})") +
                  answer::kInt64 * 6 + answer::kInt * 4 + answer::kPictureUrl},
    {"activitygifttime.php", answer::kCalendar},
    {"activityleveltime.php", answer::kCalendar},
    {"activityeventtime.php", answer::kCalendar},
    // Every note: {"acid":…,"title":…,"content":…,"startTime":…,"level":…}.
    {"activitycopywriter.php",
     answer::list(kMostNotes, answer::frame(R"({"acid":,"title":,"content":,"startTime":,"level":})") + answer::kInt +
                                  2 * answer::text(kLongestServedText) + answer::kInt64 + answer::kInt)},

    {"saveprofile.php", answer::kDone},
    {"savescore.php", answer::kDone},
    // {"<id>":<record>,…} for the player and every friend.
    {"loadscore.php", answer::list(kMostFriends + 1, answer::kId + 1 + answer::scoreRecord())},

    {"loadstranger.php", answer::list(kMostStrangers, answer::kCard)},
    {"applyfriend.php", answer::kDone},
    {"loadapply.php", answer::list(kMostApplicants, answer::kCard)},
    // {"success":[…],"fail":[…]}: the applicants asked about, each in one of the two lists.
    {"agreefriend3.php", answer::frame(R"({"success":,"fail":[]})") + answer::list(kMostApplicants, answer::kId)},
    {"refusefriend2.php", answer::kDone},
    {"delfriend2.php", answer::kDone},

    {"loadfriend2.php", answer::list(kMostFriends, answer::kFriendCard)},
    {"asklife.php", answer::kDone},
    {"sendlife.php", answer::kDone},
    {"receivelife.php", answer::kDone},
    {"askunlock.php", answer::kDone},
    {"sendunlock.php", answer::kDone},
    {"receiveunlock.php", answer::kDone},

    {"savedata.php", answer::kDone},
    // The cloud copy as it was stored, which came in one request.
    {"loaddata.php", kLargestRequest},
    {"bindfacebook.php", answer::kDone},
    // {"<Facebook id>":"<game id>",…} for every Facebook friend that the game names.
    {"importfriendfb.php", answer::list(kMostFriends, 2 * answer::kId + 1)},

    // {"score":…,"rank":…,"errorcode":0}
    {"festivalscore.php", answer::frame(R"({"score":,"rank":,"errorcode":0})") + answer::kCount + answer::kInt},
    // {"me":<standing>,"friends":[{"userid":…,"score":…},…],"rank":[<card with "score" and "rank">,…]}, for every
    // friend and the player, and the best players.
    {"festivalrank.php",
     answer::frame(R"({"me":,"friends":,"rank":})") + answer::kStanding +
         answer::list(kMostFriends + 1, answer::frame(R"({"userid":,"score":})") + answer::kId + answer::kCount) +
         answer::list(kMostLeaders,
                      answer::kCard + answer::frame(R"(,"score":,"rank":)") + answer::kCount + answer::kInt)},
    {"festivallastrank.php", answer::frame(R"({"me":})") + answer::kStanding},
    // {"errorcode":0,"1":…,"2":…}: the two teams' totals.
    {"jolvyactivityscore.php", answer::frame(R"({"errorcode":0,"1":,"2":})") + 2 * answer::kInt64},
    {"jolvyactivityrank.php", answer::frame(R"({"errorcode":0,"1":,"2":})") + 2 * answer::kInt64},

    // Far more than an answer takes: an error code and one item of each kind, each of two numbers.
    {"giftcode.php", 16 << 10},
    // Every offer: {"aid":…,"name":…,"package":…,"referrer":…,"icon":…,"iconmd5":…,"reward":…}.
    {"getAdListNew.php",
     answer::list(kMostOffers,
                  answer::frame(R"({"aid":,"name":,"package":,"referrer":,"icon":,"iconmd5":,"reward":})") +
                      4 * answer::text(kLongestServedText) + answer::kPictureUrl + answer::kDigest + answer::kInt)},
    {"getRewardNew.php", answer::kDone},

    {"saverror.php", answer::kDone},
    // Far more than the answer takes: its patches, each with a file name, a digest and a size.
    {"resource.php", 256 << 10},
};

/// The longest answer that the endpoint named last in `url` takes; none for one that the game server has not.
constexpr std::optional<std::size_t> longestAnswerOf(std::string_view url) {
    const std::string_view name = url.substr(url.rfind('/') + 1);
    const auto* found = std::ranges::find(kEndpoints, name, &Endpoint::name);
    if (found == std::end(kEndpoints)) return std::nullopt;
    return found->longestAnswer;
}
/// As longestAnswerOf, for an endpoint that the code names: one that the table has not does not compile.
consteval std::size_t longestAnswer(std::string_view name) {
    return longestAnswerOf(name).value();
}

}  // namespace core
