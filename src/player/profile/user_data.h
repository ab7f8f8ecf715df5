#pragma once

#include <memory>

#include "core/json.h"
#include "player/context.h"
#include "player/profile/boosters.h"
#include "player/profile/daily_rewards.h"
#include "player/profile/energy.h"
#include "player/profile/energy_bags.h"
#include "player/profile/identity.h"
#include "player/profile/mail_queue.h"
#include "player/profile/paid_offers.h"
#include "player/profile/progress.h"
#include "player/profile/purchases.h"
#include "player/profile/rating.h"
#include "player/profile/redeemed_codes.h"
#include "player/profile/server_events.h"
#include "player/profile/task_info.h"
#include "player/profile/wallet.h"
#include "player/store/time_line_data.h"
#include "player/store/tool_model.h"

namespace player {

class AdventureInfo;
class CakeInfo;
class CalendarInfo;
class ChristmasInfo;
class CopyInfo;
class EasterInfo;
class SuperpackInfo;
class VsInfo;

/// The player's profile: its parts, each with its own rules and saved keys, and the record that they make together.
/// Every part keeps its address for the whole run, also when another profile is loaded into it.
class UserData {
public:
    explicit UserData(const Context& context);
    ~UserData();
    UserData(const UserData&) = delete;
    UserData& operator=(const UserData&) = delete;

    Identity identity;
    Progress progress;
    TaskInfo tasks;
    Energy energy;
    Wallet wallet;
    Boosters boosters;
    EnergyBags energyBags;
    DailyRewards daily;
    Purchases purchases;
    RedeemedCodes redeemedCodes;
    PaidOffers paidOffers;
    Rating rating;
    MailQueue mail;
    ServerEvents serverEvents;
    TimeLineData timeLineData;
    /// Pays rewards into the parts above.
    ToolModel toolModel;

    AdventureInfo& getAdvInfo();
    ChristmasInfo& getChristmasInfo();
    CakeInfo& getCakeInfo();
    CopyInfo& getCopyInfo();
    VsInfo& getVSInfo();
    EasterInfo& getEasterInfo();
    CalendarInfo& getCalendarInfo();
    SuperpackInfo& getSuperPackInfo();

    /// Makes this the profile of a new guest.
    void initNewUserData();
    /// Lays a saved record over the profile, then announces the result to the server and to statistics.
    void loadData(const core::JsonReader& user, RecordSource source);
    core::Json getDataToSave();
    /// Posts the public card to the game server.
    void saveProfile();

    /// The best score of a level, which is also noted on the own card.
    int getBestScoreByLevel(int level);
    /// Notes a score on the own card; a negative one only raises the card's level.
    void setScoreByLevel(int level, int score);
    /// Lets the event records follow the calendar's current periods.
    void bindEventPeriods();
    /// Moves every stamp that lies ahead of its clock to now, as reading the record would, and saves if one moved.
    /// Called whenever the server's clock has been set, so that nothing that a clock from the future stamped waits for
    /// its date.
    void bringBackStamps();

private:
    struct Records;

    /// The parts that put their keys straight into the saved record.
    template <class Visit>
    void forEachPart(Visit visit);
    /// The records that are saved under one key each. Their `initWithInfo` of nothing makes them fresh.
    template <class Visit>
    void forEachRecord(Visit visit);

    const Context& _context;
    std::unique_ptr<Records> _records;
};

}  // namespace player
