/*
 * Ties the parts of the player's profile together and turns them into one saved record and back.
 * Two walkers, forEachPart and forEachRecord, list what the profile consists of; reset, load, save
 * and the correction of stamps go through both, while identity is handled by itself each time. A
 * part added to a list thus joins all four operations at once. Loading fills the parts first and
 * then passes the result on to the card, the server, the banner and statistics.
 */
#include "player/profile/user_data.h"

#include "core/log.h"
#include "player/events/adventure_info.h"
#include "player/events/cake_info.h"
#include "player/events/christmas_info.h"
#include "player/events/copy_info.h"
#include "player/events/easter_info.h"
#include "player/events/vs_info.h"
#include "player/live/game_server.h"
#include "player/live/server_clock.h"
#include "player/reports/statistics_helper.h"
#include "player/save/archive.h"
#include "player/save/save_request.h"
#include "player/store/banner.h"
#include "player/store/calendar_info.h"
#include "player/store/superpack_info.h"

namespace player {

/// The records that are saved as objects of their own. They stay out of the header, which every screen includes.
struct UserData::Records {
    // A copy, because the constructor is handed a temporary. It is declared first, since members
    // are built in this order and the records below are built from it.
    EventContext context;
    AdventureInfo adventure{context};
    ChristmasInfo christmas{context};
    CakeInfo cake{context};
    CopyInfo copy{context};
    VsInfo contest{context};
    EasterInfo easter{context};
    CalendarInfo calendar{context, context.toolModel};
    SuperpackInfo superPack{context};

    explicit Records(const EventContext& eventContext) : context(eventContext) {}
};

namespace {

// What loading does with a record whose key is absent: leave it as it stands in memory, or make it
// fresh.
enum class IfMissing { keep, reset };

}  // namespace

// Members are built in the order of the header: tasks needs progress, wallet needs energy and
// tasks, and toolModel needs four parts before it. The records come last because they are given
// parts that must already exist, and so they are also destroyed first.
UserData::UserData(const Context& context)
    : identity(context),
      progress(context),
      tasks(context, progress),
      energy(context),
      wallet(context, energy, tasks),
      boosters(context),
      energyBags(context, energy, tasks),
      daily(context),
      purchases(context),
      rating(context, progress),
      mail(context),
      serverEvents(context, wallet, energyBags),
      timeLineData(context),
      toolModel(context, wallet, boosters, energyBags, energy),
      _context(context),
      _records(std::make_unique<Records>(EventContext{context, identity, progress, wallet, toolModel})) {}

// Defined here, where Records is complete, as the unique_ptr needs the full type to delete it.
UserData::~UserData() = default;

// clang-format off
AdventureInfo& UserData::getAdvInfo() { return _records->adventure; }
ChristmasInfo& UserData::getChristmasInfo() { return _records->christmas; }
CakeInfo& UserData::getCakeInfo() { return _records->cake; }
CopyInfo& UserData::getCopyInfo() { return _records->copy; }
VsInfo& UserData::getVSInfo() { return _records->contest; }
EasterInfo& UserData::getEasterInfo() { return _records->easter; }
CalendarInfo& UserData::getCalendarInfo() { return _records->calendar; }
SuperpackInfo& UserData::getSuperPackInfo() { return _records->superPack; }
// clang-format on

template <class Visit>
void UserData::forEachPart(Visit visit) {
    const auto visitAll = [&](auto&... parts) { (visit(parts), ...); };
    visitAll(progress, energy, wallet, boosters, energyBags, daily, purchases, redeemedCodes, paidOffers, rating, mail,
             serverEvents);
}

template <class Visit>
void UserData::forEachRecord(Visit visit) {
    // The keys belong to the save format; after a rename, loading would treat the old entry as
    // absent.
    visit("taskConfig", tasks, IfMissing::reset);
    visit("timeLineData", timeLineData, IfMissing::keep);
    visit("advInfo2", getAdvInfo(), IfMissing::keep);
    visit("christmasInfo", getChristmasInfo(), IfMissing::reset);
    visit("cakeInfo", getCakeInfo(), IfMissing::reset);
    visit("copyInfo", getCopyInfo(), IfMissing::keep);
    visit("vsInfo", getVSInfo(), IfMissing::reset);
    visit("easterInfo", getEasterInfo(), IfMissing::keep);
    visit("calendarInfo", getCalendarInfo(), IfMissing::reset);
    visit("superPackInfo", getSuperPackInfo(), IfMissing::reset);
}

// The choice for missing keys is ignored here, so records marked keep become fresh as well.
void UserData::initNewUserData() {
    identity.reset();
    forEachPart([](auto& part) { part.reset(); });
    forEachRecord([](std::string_view, auto& record, IfMissing) { record.initWithInfo({}); });
}

void UserData::loadData(const core::JsonReader& user, RecordSource source) {
    identity.load(user, source);
    Archive archive(user, stampClocks(_context));
    forEachPart([&](auto& part) { part.serialize(archive); });
    forEachRecord([&](std::string_view key, auto& record, IfMissing ifMissing) {
        const auto saved = user[key];
        // A value that is neither object nor list counts as absent. Without advInfo2 the adventure
        // record keeps its state; without cakeInfo the cake record starts afresh.
        if (saved.isObject() || saved.isList() || ifMissing == IfMissing::reset) record.initWithInfo(saved);
    });
    // Has to follow the records, since an absent taskConfig makes tasks fresh and would undo this
    // step.
    tasks.migrate(user["taskFinished"]);
    energy.checkUnlimitInfo(user);

    auto& card = identity.getFacebookInfo();
    card.setGameLevel(progress.getCurLevel());
    card.setGameStar(progress.getTotalStar());

    saveProfile();
    energy.refreshData();
    if (purchases.hasPurchased()) _context.banner.hide();
    _context.statistics.checkCurrentLevel(progress.getCurLevel());
}

// The same serialize that loads a part writes it here, because this archive is given no record to
// read from.
core::Json UserData::getDataToSave() {
    Archive archive;
    forEachPart([&](auto& part) { part.serialize(archive); });
    auto user = std::move(archive).result();
    identity.save(user);
    forEachRecord([&](std::string_view key, auto& record, IfMissing) { user.add(key, record.getData()); });
    return user;
}

void UserData::saveProfile() {
    Form form{{"userid", identity.getId()},
              {"name", identity.getName()},
              {"level", progress.getCurLevel()},
              {"icon", identity.storedIcon()},
              {"star", progress.getTotalStar()}};
    const auto& facebookId = identity.getFacebookInfo().getFacebookId();
    if (!facebookId.empty()) form.emplace_back("facebookid", facebookId);
    _context.server.post("saveprofile.php", form,
                         [](const std::string& answer) { core::log("save success {}", answer); });
}

// Reading a score also writes it to the card, but not for levels beyond the current one: at level
// 12, asking for 12 notes the score and asking for 13 merely returns it.
int UserData::getBestScoreByLevel(int level) {
    const int score = progress.levelInfo(level).score;
    if (level <= progress.getCurLevel()) setScoreByLevel(level, score);
    return score;
}

void UserData::setScoreByLevel(int level, int score) {
    auto& card = identity.getFacebookInfo();
    // A card without a current level is first given one; the -1 is no score.
    if (!card.getScoreInfo().curLevel) card.setScoreByLevel(progress.getCurLevel(), -1);
    card.setScoreByLevel(level, score);
}

void UserData::bindEventPeriods() {
    getAdvInfo().bindLevel();
    getCakeInfo().bindLevel();
    getChristmasInfo().bindLevel();
    getCopyInfo().bindLevel();
    getVSInfo().bindLevel();
}

// Every field that the record names as a stamp is walked, through the same declarations that load and save it, in
// the records as they stand: nothing is written out or read again.
void UserData::bringBackStamps() {
    auto archive = Archive::bringingBack(stampClocks(_context));
    identity.bringBackStamps(archive);
    forEachPart([&](auto& part) { part.serialize(archive); });
    forEachRecord([&](std::string_view, auto& record, IfMissing) { record.bringBackStamps(archive); });
    // When no stamp has moved the save is left alone, so repeated calls cost no write.
    if (!archive.hasBroughtBack()) return;
    core::log("stamps ahead of their clocks now count from now");
    _context.save.saveData();
}

}  // namespace player
