#pragma once

#include "board/level/csv_file_reader.h"
#include "player/context.h"
#include "player/device/client_manager.h"
#include "player/device/notification_manager.h"
#include "player/device/phone.h"
#include "player/friends/cloud_copy.h"
#include "player/friends/facebook_friends.h"
#include "player/friends/facebook_manager.h"
#include "player/friends/friend_answers.h"
#include "player/friends/friend_scores.h"
#include "player/friends/mailbox.h"
#include "player/friends/random_friends_manager.h"
#include "player/friends/request_manager.h"
#include "player/level/level_end.h"
#include "player/level/pending_start.h"
#include "player/live/game_server.h"
#include "player/live/live_calendar.h"
#include "player/live/picture_cache.h"
#include "player/live/server_clock.h"
#include "player/live/server_manager.h"
#include "player/platform.h"
#include "player/profile/user_data.h"
#include "player/reports/event_tracker.h"
#include "player/reports/statistics_helper.h"
#include "player/save/data_manager.h"
#include "player/save/preference_helper.h"
#include "player/save/save_request.h"
#include "player/social_state.h"
#include "player/store/ads_manager.h"
#include "player/store/banner.h"
#include "player/store/iap_manager.h"
#include "player/store/market_model.h"
#include "player/store/offer_list.h"
#include "player/store/time_line_model.h"

namespace player {

/// The profile and the services around it, for one launch of the game. Each member uses only those above it.
class Services {
public:
    /// Builds the services. The presenter is not called before start(), nor by the destructor.
    Services(const Platform& below, Presenter& presenter);
    /// Writes a pending save, even during a login: then with the own card as it was before the login.
    ~Services();

    /// Loads the profile and what the last run stored, and sends the first requests.
    void start();
    /// The game goes to the background or ends: schedules the notifications and writes a pending save.
    void onEnterBackground();
    void onEnterForeground();
    /// On the frame after onEnterForeground, unless the game is reloaded instead.
    void onResume();

    /// Reports a level that has ended or is being left to analytics and statistics. A skipped one is not reported.
    void upLoadLevelInfo(const board::LevelResult& result);
    /// The badge of the task and event list: all that can be claimed there.
    int getNewBieEventNum();
    /// The list has server events or offers to show.
    bool isTotalEventShow();

    const Platform platform;
    Phone phone;
    GameServer gameServer;
    PictureCache pictures;
    PreferenceHelper preferenceHelper;
    board::CSVFileReader levels;
    StatisticsHelper statistics;
    EventTracker eventTracker;
    Banner banner;
    ServerClock serverClock;
    LiveCalendar calendar;
    SocialState social;
    SaveRequest saveRequest;
    const Context context;

    UserData userData;
    PendingStart pendingStart;
    /// Until the popup of that level's result takes it.
    std::optional<PaidResult> paidResult;

    ClientManager clientManager;
    DataManager dataManager;
    ServerManager serverManager;
    NotificationManager notificationManager;
    AdsManager adsManager;
    OfferList offerList;
    MarketModel marketModel;
    IAPManager iapManager;
    TimeLineModel timeLineModel;

    FriendsServer friendsServer;
    RequestManager requestManager;
    FriendAnswers friendAnswers;
    FriendScores friendScores;
    FacebookFriends facebookFriends;
    RandomFriendsManager randomFriendsManager;
    Mailbox mailbox;
    CloudCopy cloudCopy;
    FacebookManager facebookManager;
};

}  // namespace player
