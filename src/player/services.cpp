/*
 * Builds the services of one launch from one another and passes the events of the game's life on
 * to them. Members are built in the order of the class declaration and destroyed in reverse, so
 * moving a declaration changes what a constructor may use. Where an earlier service must reach a
 * later one, the callbacks in social close the loop. start() then loads the profile before the
 * services around it restore their state.
 */
#include "player/services.h"

#include "platform/files/write_queue.h"

#include "board/level_result.h"
#include "frame/crash/crash_helper.h"
#include "platform/files/file_util.h"

namespace player {

namespace {

// The reader keeps a reference to the files, so they must outlive it. A failed read becomes
// nullopt, and its error is dropped here.
board::CSVFileReader::ReadFile resourceReader(const platform::FileUtil& files) {
    return [&files](const std::string& name) {
        auto content = files.readResource(name);
        return content ? std::optional(std::move(*content)) : std::nullopt;
    };
}

// A function, so that the crash helper is told right before the UserData constructor runs, within
// the initializer list. The result is built in place, and the services below may hold its address.
UserData makeProfile(const Context& context, frame::CrashHelper& crashHelper) {
    crashHelper.dataCreateModel();
    return UserData(context);
}

}  // namespace

// social and saveRequest are missing from this list because their defaults serve, but they are
// declared above context, which takes them.
Services::Services(const Platform& below, Presenter& presenter)
    : platform(below),
      phone(platform.deploy, platform.bridge),
      gameServer(platform),
      pictures(platform),
      preferenceHelper(platform.preferences),
      levels(resourceReader(platform.files)),
      statistics(phone),
      eventTracker(phone),
      banner(phone),
      serverClock(platform.clock),
      calendar(serverClock),
      context{.deviceClock = platform.clock,
              .serverClock = serverClock,
              .calendar = calendar,
              .social = social,
              .levels = levels,
              .random = platform.random,
              .save = saveRequest,
              .server = gameServer,
              .statistics = statistics,
              .tracker = eventTracker,
              .banner = banner,
              .presenter = presenter},
      userData(makeProfile(context, platform.crashHelper)),
      pendingStart(context, userData),
      clientManager(phone, userData, presenter),
      dataManager(platform, context, userData, clientManager),
      serverManager(context, serverClock, calendar, userData, preferenceHelper, pictures),
      notificationManager(context, phone, userData, preferenceHelper, platform.localization),
      adsManager(context, phone, userData),
      offerList(context, phone, userData, preferenceHelper, pictures),
      marketModel(context, userData, dataManager),
      iapManager(context, phone, platform.iapHelper, userData, marketModel),
      timeLineModel(context, userData, serverManager, adsManager),
      friendsServer(gameServer, userData.identity),
      requestManager(context, userData),
      friendAnswers(friendsServer, requestManager, userData.mail),
      friendScores(context, userData),
      facebookFriends(platform, context, userData.identity),
      randomFriendsManager(context, userData, social.friends,
                           {friendsServer, requestManager, friendAnswers, friendScores, facebookFriends}),
      mailbox(context, userData, randomFriendsManager, friendAnswers),
      cloudCopy(context, userData, {dataManager, offerList, facebookFriends, randomFriendsManager}),
      facebookManager(platform, context, userData, {phone, social, facebookFriends, cloudCopy, requestManager}) {
    // Set only now that cloudCopy, friendScores and facebookManager exist. The callbacks capture
    // this, so the object must stay where it was built.
    social.uploadDatasToServer = [this](const std::string& record) { cloudCopy.uploadDatasToServer(record); };
    social.saveScores = [this] { friendScores.saveScores(); };
    social.abandonLogin = [this] { facebookManager.abandonLogin(); };
    // Ends the span that makeProfile() began, which thus covers the profile and every member built
    // after it.
    platform.crashHelper.dataCreateModelFinish();
}

Services::~Services() {
    // The body runs before any member is destroyed, so the profile and the services that the write
    // needs are still whole.
    dataManager.writeAtExit();
}

void Services::start() {
    statistics.initCurrentDataVersion();
    iapManager.initPriceTable();
    dataManager.loadData();
    randomFriendsManager.initData();
    eventTracker.enable();
    serverManager.restore();
    notificationManager.cancellAllHandler();
    notificationManager.askNotification();
    if (facebookManager.hasFacebookLogin()) facebookManager.facebookLogin(true);
    offerList.restore();
    offerList.loadDownloadEvent();
}

void Services::onEnterBackground() {
    notificationManager.registerAllHandler();
    // Goes before finish(), so that a save made here is among the writes that are finished.
    dataManager.writePending();
    // The system may end a game in the background at any time.
    platform.writes.finish();
}

void Services::onEnterForeground() {
    userData.energy.refreshData();
    notificationManager.cancellAllHandler();
}

void Services::onResume() {
    offerList.getInstalledList();
    adsManager.checkVideoReady();
}

// A level left without a victory counts as failed: leaving level 12 logs a failure of 12, and the
// statistics follow either way.
void Services::upLoadLevelInfo(const board::LevelResult& result) {
    if (result.skipped) return;
    result.victory ? eventTracker.logFinishLevel(result.level) : eventTracker.logFailedLevel(result.level);
    statistics.sendTotalStatics(result, userData.identity.getCompleteDiff());
}

int Services::getNewBieEventNum() {
    return userData.tasks.getCompleteTaskNum() + userData.serverEvents.getCompleteEventCount() +
           offerList.getRewardEventCount();
}

// Game events open the list but add nothing to the badge, and completed tasks do the reverse.
bool Services::isTotalEventShow() {
    return userData.serverEvents.isEventInfoShow() ||
           offerList.getGameEventCount() + offerList.getRewardEventCount() > 0;
}

}  // namespace player
