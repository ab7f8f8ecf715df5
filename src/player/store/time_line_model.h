#pragma once

#include "core/clock.h"
#include "player/context.h"
#include "player/store/time_line_data.h"

namespace player {

class AdsManager;
class ServerManager;
class UserData;

/// Decides which promotional popup the map shows next, so that the player meets one offer at a time.
class TimeLineModel {
public:
    TimeLineModel(const Context& context, UserData& userData, const ServerManager& server, const AdsManager& ads)
        : _context(context), _userData(userData), _server(server), _ads(ads) {}

    /// Opens at most one popup, and none over another. With `onlyTeam`, only the weekend sale and the team contest's.
    void popPack(bool onlyTeam = false);
    /// Starts and shows a super-pack offer if its cool-down and its chance allow. Also the sign-in popup asks for one.
    bool popSuperPack();
    /// The sign-in popup has been shown in this run, whoever opened it.
    void markSignIn() { _hasPop = true; }

private:
    struct Promotion;

    // Each of these says whether it has ended the round.
    bool popWeekendSale();
    bool popChooseTeam();
    bool popSignIn();
    bool popLastRankGift();
    bool popVideo();
    bool popOffer();
    bool popLoggedSuperPack();
    bool pop(const Promotion& promotion);

    bool isCommonPopEnable();
    bool hasCooledDown(PopStamp stamp, core::Seconds coolDown);
    void mark(PopStamp stamp);

    const Context& _context;
    UserData& _userData;
    const ServerManager& _server;
    const AdsManager& _ads;
    bool _hasPop = false;
    bool _checkWeekendSale = true;
};

}  // namespace player
