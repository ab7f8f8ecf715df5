/*
 * Keeps one record of what was bought and derives from it which offers to show. The calls that
 * change the record do so first, then ask for a save, and then touch the banner or the icons. The
 * general purchase time runs on the device clock and the pack stamps on the server clock, so the
 * two must not be compared.
 */
#include "player/profile/purchases.h"

#include "player/live/live_calendar.h"
#include "player/live/server_clock.h"
#include "player/presenter.h"
#include "player/save/archive.h"
#include "player/save/save_request.h"
#include "player/store/banner.h"
#include "player/store/catalogue.h"

namespace player {

namespace {

// These keys name the fields in the save: with one renamed, stamps saved under the old key would
// no longer be read.
constexpr std::pair<FestivalType, std::string_view> kStampKeys[] = {
    {FestivalType::newyearPack, "lastNewYearPack"},     {FestivalType::ChineseyearPack, "lastChineseyearPack"},
    {FestivalType::valentinePack, "lastValentinePack"}, {FestivalType::easterPack, "lastEasterPack"},
    {FestivalType::springPack, "lastSpringPack"},       {FestivalType::childrenPack, "lastChildrenPack"},
    {FestivalType::indepenPack, "lastIndepenPack"},     {FestivalType::summerPack, "lastSummerPack"},
    {FestivalType::midAutumnPack, "lastMidAutumnPack"}, {FestivalType::halloween, "lastHalloweenPack"},
    {FestivalType::blackFriday, "lastBlackFridayPack"}, {FestivalType::chrismasPack, "lastChristmasPack"},
};

}  // namespace

void Purchases::serialize(Archive& archive) {
    archive.field("purchased", _saved.purchased);
    archive.stamp("lastPurchaseTime", _saved.lastPurchaseTime, StampClock::device);
    archive.field("isNewBiePackAccept", _saved.isNewBiePackAccept);
    archive.field("hasBagClaimed", _saved.hasBagClaimed);
    // try_emplace() adds an unset stamp where the pack has none and keeps an existing one, so the
    // archive has an object to fill or to write out.
    for (const auto& [pack, key] : kStampKeys)
        archive.stamp(key, _saved.packStamps.try_emplace(pack).first->second, StampClock::server);
}

void Purchases::setPurchased() {
    const core::Seconds now = _context.deviceClock.now();
    const core::Seconds last = _saved.lastPurchaseTime;
    // The time marks the start of an interval, not the latest purchase. With an interval of 100
    // and a last time of 1000, a purchase at 1050 leaves 1000 and one at 1100 stores 1100. A
    // device clock set back does not move it.
    if (last == -1 || (now > last && now - last >= _context.calendar.settings().unlimitInterval)) {
        _saved.lastPurchaseTime = now;
    }
    _saved.purchased = true;
    _context.save.saveData();
    _context.banner.hide();
}

bool Purchases::needShowUnlimit() const {
    const auto& settings = _context.calendar.settings();
    // With no purchase yet the last time is -1, so the difference is the whole clock value plus
    // one.
    return settings.isUnlimitOfferOpen && settings.unlimitInterval > 0 &&
           _context.deviceClock.now() - _saved.lastPurchaseTime > settings.unlimitInterval;
}

void Purchases::acceptNewBiePack() {
    _saved.isNewBiePackAccept = true;
    _context.save.saveData();
    _context.presenter.updateMainFrameIcon();
}

bool Purchases::isPackShow(FestivalType pack) const {
    const auto& calendar = _context.calendar;
    if (!calendar.isPackEnable(pack) || !getOfferedPack(pack, calendar.getPackID(pack))) return false;

    const auto& clock = _context.serverClock;
    const auto stamp = _saved.packStamps.find(pack);
    // A pack can lack an entry after reset(), or have an unset one made by serialize(); both count
    // as not bought. The difference is in days, so a pack bought late one day is back once the day
    // changes.
    return stamp == _saved.packStamps.end() || !stamp->second.isSet() || clock.daysSince(stamp->second) > 0;
}

void Purchases::acceptLastPack(FestivalType pack) {
    _saved.packStamps[pack] = _context.serverClock.stampDay();
    _context.save.saveData();
    _context.presenter.updateMainFrameIcon();
}

}  // namespace player
