/*
 * Runs a timed offer from a start stamp, a bought flag and a row number. A caller asks
 * isSuperPackEnable and, on true, calls setSuperPackEnable, which replaces all three; a purchase
 * then only sets the flag. The offer's window and its cool-down are both measured from the same
 * start stamp.
 */
#include "player/store/superpack_info.h"

#include "core/random.h"
#include "player/live/live_calendar.h"
#include "player/live/server_clock.h"
#include "player/presenter.h"
#include "player/save/archive.h"
#include "player/save/save_request.h"
#include "player/store/catalogue.h"

namespace player {

namespace {

constexpr core::Seconds kOfferTime = 30 * core::kMinute;
constexpr core::Seconds kCoolDown = 4 * core::kHour;
constexpr core::Seconds kCoolDownAfterPurchase = 12 * core::kHour;
constexpr int kChancePercent = 50;
constexpr int kCertainPercent = 100;
constexpr int kPlaysForCertainty = 3;

}  // namespace

void SuperpackInfo::Saved::serialize(Archive& archive) {
    archive.stamp("_startTime", startTime, StampClock::server);
    archive.field("_hasBuy", hasBuy);
    archive.field("_type", type);
}

void SuperpackInfo::initWithInfo(const core::JsonReader& saved) {
    _saved = restored(saved, _context, Saved{.type = _saved.type});
    if (!saved.exists()) _playTime = 0;
}

core::Json SuperpackInfo::getData() const {
    return savedForm(_saved);
}

// The number is drawn also when the chance is certain, so that the draws do not depend on how much was played.
bool SuperpackInfo::isSuperPackEnable() {
    if (!hasCooledDown()) return false;
    // Below the third counted play, a draw of 50 passes and 51 fails.
    const int chance = _playTime >= kPlaysForCertainty ? kCertainPercent : kChancePercent;
    return _context.random.between(1, kCertainPercent) <= chance;
}

void SuperpackInfo::setSuperPackEnable() {
    // The fields are replaced as a whole, so hasBuy falls back to false; otherwise the new offer
    // would stay hidden after an earlier purchase.
    _saved = {.startTime = _context.serverClock.now(), .type = _context.calendar.getSuperPackId()};
    announce();
}

void SuperpackInfo::acceptSuperPack() {
    _saved.hasBuy = true;
    announce();
}

void SuperpackInfo::markPlayTime() {
    if (!hasCooledDown()) ++_playTime;
}

core::Seconds SuperpackInfo::getRemainTime() const {
    const core::Seconds elapsed = _context.serverClock.now() - _saved.startTime;
    // Ten minutes in, 20 minutes remain; at exactly 30 the result is 0, which still counts as
    // shown. A clock that stands before the stamp gives -1.
    return _saved.startTime >= 0 && elapsed >= 0 && elapsed <= kOfferTime ? kOfferTime - elapsed : -1;
}

int SuperpackInfo::getType() const {
    // The saved row may no longer be in the catalogue; row 1 then takes its place.
    return getPackConfig(FestivalType::superPack, _saved.type) ? _saved.type : 1;
}

void SuperpackInfo::bringBackStamps(Archive& archive) {
    _saved.serialize(archive);
}

// An offer that ran out unbought leaves another three and a half hours to wait, since its own half
// hour counts too.
bool SuperpackInfo::hasCooledDown() const {
    const core::Seconds coolDown = _saved.hasBuy ? kCoolDownAfterPurchase : kCoolDown;
    return _saved.startTime < 0 || _context.serverClock.now() - _saved.startTime > coolDown;
}

void SuperpackInfo::announce() {
    _context.save.saveData();
    _context.presenter.updateMainFrameIcon();
}

}  // namespace player
