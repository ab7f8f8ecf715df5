/*
 * Decides after a level whether to open the rate prompt, and remembers the answer and the time of
 * the last prompt. Progress is only read here, for the level at which prompts begin.
 */
#include "player/profile/rating.h"

#include <algorithm>

#include "player/live/live_calendar.h"
#include "player/live/server_clock.h"
#include "player/presenter.h"
#include "player/profile/progress.h"
#include "player/save/archive.h"
#include "player/save/save_request.h"

namespace player {

void Rating::serialize(Archive& archive) {
    archive.field("isRated", _saved.isRated);
    archive.stamp("lastRateTime", _saved.lastRateTime, StampClock::server);
}

void Rating::Rated() {
    _saved.isRated = true;
    _context.save.saveData();
}

bool Rating::checkRate(bool isVictory) {
    const auto& rate = _context.calendar.settings().rate;
    const core::Seconds now = _context.serverClock.now();
    // The settings may lack a rate entry, so this test must come before the next line reads
    // through it.
    if (!rate || !rate->show || !isVictory || _saved.isRated) return false;
    // With an interval of 100 and a prompt at 1000, 1100 is too early and 1101 is not.
    if (_progress.getCurLevel() < rate->start || now - _saved.lastRateTime <= rate->interval) return false;

    _saved.lastRateTime = std::max(_saved.lastRateTime, now);
    _context.save.saveData();
    _context.presenter.open(popup::Rate{rate->reward});
    return true;
}

}  // namespace player
