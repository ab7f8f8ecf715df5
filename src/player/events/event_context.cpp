/*
 * Gives the timed events shared steps for paying, rewarding and signing scores.
 */
#include "player/events/event_context.h"

#include <fmt/core.h>

#include "player/live/server_clock.h"
#include "player/profile/identity.h"
#include "player/profile/wallet.h"
#include "player/reports/statistics_helper.h"
#include "player/store/tool_model.h"

namespace player {

// The change is reported as a negative amount, and only after the wallet has given up the
// diamonds.
bool EventContext::pay(int diamonds, EventId eventId) const {
    if (!wallet.decDiamond(diamonds)) return false;
    statistics.sendCurrencyChange(core::ToolType::diamond, -diamonds, eventId);
    return true;
}

void EventContext::reward(const Rewards& rewards, EventId eventId, int value) const {
    toolModel.claimTools(rewards, eventId);
    statistics.sendCustomEvent(eventId, value);
}

// Joins period and score with a hash sign, so period 12 and score 340 sign as "12#340" together
// with the player's id.
std::string EventContext::signScore(std::int64_t period, int score) const {
    return server.genVerifyString(identity.getId(), fmt::format("{}#{}", period, score));
}

Form EventContext::festivalScoreForm(std::int64_t period, int score) const {
    return {{"userid", identity.getId()},
            {"score", score},
            {"level", period},
            {"verify", signScore(period, score)},
            {"countid", serverClock.now()}};
}

// A missing errorcode, or one sent as text, counts as failure.
bool isSuccess(const core::JsonReader& reply) {
    return reply["errorcode"].isNumber() && reply["errorcode"].number() == 0;
}

}  // namespace player
