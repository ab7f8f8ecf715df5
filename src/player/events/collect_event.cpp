/*
 * Does the work shared by the collecting events, which keep their own records and pass in the day,
 * period and totals. It reads the period from the calendar, charges for plays, and mirrors the
 * total onto the player's own card and the score server. The board is asynchronous: askForBoard
 * sends the ids, takeBoard writes the answers onto the friends' cards and posts an event, and
 * board then sorts copies of those cards. Because takeBoard reads the own total from the card,
 * restart and credit must keep that card current.
 */
#include "player/events/collect_event.h"

#include <algorithm>

#include "core/log.h"
#include "core/numbers.h"
#include "frame/constants/event_names.h"
#include "player/friends/card.h"
#include "player/live/live_calendar.h"
#include "player/live/server_clock.h"
#include "player/presenter.h"
#include "player/profile/identity.h"
#include "player/profile/progress.h"
#include "player/reports/statistics_helper.h"
#include "player/save/save_request.h"
#include "player/social_state.h"

namespace player {

namespace {

constexpr int kLowestLevel = 16;
/// Statistics count results in steps of this size.
constexpr int kResultBucket = 50;

}  // namespace

bool CollectEvent::isShown() const {
    return _context.calendar.isActivityOpen(_traits.activity) && _context.progress.getCurLevel() >= kLowestLevel;
}

// A null result means that the record should stay as it is. A bound record needs a strictly later
// start, so the same period never resets it twice.
const ActivityRecord* CollectEvent::periodAfter(core::Seconds startTime, std::optional<std::int64_t> boundLevel) const {
    const auto* period = _context.calendar.getActivity(_traits.activity);
    return period && (!boundLevel || period->startTime > startTime) ? period : nullptr;
}

std::optional<int> CollectEvent::dayAfter(int day) const {
    const auto* period = _context.calendar.getActivity(_traits.activity);
    if (!period) return std::nullopt;
    // Days count from 1: two and a half days after the start, the floor is 2 and the day is 3.
    // Rounding down keeps a time just before the start at day 0, not day 1. After seven full days
    // the result is 8 and is refused.
    const std::int64_t today = core::floorDiv(_context.serverClock.now() - period->startTime, core::kDay) + 1;
    if (today <= day || today > kDays) return std::nullopt;
    return static_cast<int>(today);
}

std::optional<int> CollectEvent::firstOpenLevel() const {
    const auto* period = _context.calendar.getActivity(_traits.activity);
    if (!period || period->openLevel.empty()) return std::nullopt;
    return period->openLevel.front();
}

// The purchase is reported only once the payment has gone through.
bool CollectEvent::payForPlay() {
    if (!_context.pay(kPlayPrice, _traits.playBought)) return false;
    _context.statistics.sendCustomEvent(_traits.playBought, 1);
    return true;
}

void CollectEvent::restart(int total) {
    // Renewed before the card changes, so that a late answer to an earlier request isn't applied
    // to the new period or profile.
    _requests.renew();
    showOnCard(total);
}

void CollectEvent::announceNewDay() {
    _context.save.saveData();
    _context.presenter.sendEvent(frame::EVENT_RECREATE_BUTTON);
}

void CollectEvent::showOnCard(int total) {
    (_context.identity.getFacebookInfo().*_traits.setCount)(total);
}

// The total must already include the collected amount. The statistic carries the bucket, so 120 is
// reported as 2. Without a period the score isn't uploaded, but the card and the save are still
// updated.
void CollectEvent::credit(std::optional<std::int64_t> period, int collected, int total) {
    _context.statistics.sendCustomEvent(_traits.playResult, collected / kResultBucket);
    showOnCard(total);
    if (period) saveScore(*period, total);
    _context.save.saveData();
}

// A total of 0 is not sent. The answer is merely logged; an upload that got lost is made up for in
// takeBoard, when the server's total differs.
void CollectEvent::saveScore(std::int64_t period, int total) {
    if (total == 0) return;
    _context.server.post("festivalscore.php", _context.festivalScoreForm(period, total),
                         [](const std::string& answer) { core::log("upload {}", answer); });
}

void CollectEvent::askForBoard(std::optional<std::int64_t> period) {
    if (!period) return;
    const std::string& ownId = _context.identity.getId();
    auto ids =
        core::Json::listOf(_context.social.friends, [](const auto& card) { return card->getGameId(); }).push(ownId);
    // The extra one is the player, whose id was added to the list.
    const int asked = static_cast<int>(_context.social.friends.size()) + 1;
    // The period is captured by value, since the reply comes after this call has returned. A reply
    // that doesn't exist leaves the cards alone and posts no event.
    _context.server.ask("festivalrank.php", {{"fuids", ids.dump()}, {"userid", ownId}, {"level", *period}},
                        _requests.guard([this, period, asked](const core::JsonReader& reply) {
                            if (reply.exists()) takeBoard(*period, reply, asked);
                        }));
}

void CollectEvent::takeBoard(std::int64_t period, const core::JsonReader& reply, int asked) {
    const int total = (_context.identity.getFacebookInfo().*_traits.getCount)();
    const auto serverTotal = reply["me"]["score"].integer();
    // Uploads again only if the server gave a score; a reply without one is not taken as 0.
    if (serverTotal && *serverTotal != total) saveScore(period, total);

    // The server has a row for each player that it was asked about, at most.
    for (const auto& row : readPlayerRows(reply["friends"], asked, "festivalrank.php")) {
        // Rows are matched by id, so their order doesn't matter and a row for a player who isn't
        // among the friends is ignored. A row without a score sets the count to 0.
        for (const auto& card : _context.social.friends) {
            if (row["userid"].text() == card->getGameId()) ((*card).*_traits.setCount)(row["score"].integerOr(0));
        }
    }
    // Posted after the cards are filled, so that a listener calling board sees the new counts.
    _context.presenter.sendEvent(_traits.boardEvent);
}

// Sorts by count, then by game level, both descending. On a full tie the stable sort keeps the
// order of insertion, which puts the player after the friends.
std::vector<PlayerInfo> CollectEvent::board() const {
    std::vector<PlayerInfo> cards;
    for (const auto& card : _context.social.friends) cards.push_back(*card);
    cards.push_back(_context.identity.getFacebookInfo());
    const auto standing = [this](const PlayerInfo& card) {
        return std::pair((card.*_traits.getCount)(), card.getGameLevel());
    };
    std::ranges::stable_sort(cards, std::greater{}, standing);
    return cards;
}

}  // namespace player
