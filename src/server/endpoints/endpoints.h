#pragma once

#include <string>

namespace server {

class Call;

// Every endpoint gives the text of its answer, or throws a Refusal. routes.cpp has their addresses, and
// docs/server.md their fields.

// live.cpp
std::string tellTime(Call& call);
std::string listPacks(Call& call);
std::string listActivities(Call& call);
std::string listTasks(Call& call);
std::string listNotes(Call& call);

// profiles.cpp
std::string saveProfile(Call& call);
std::string saveScores(Call& call);
std::string loadScores(Call& call);

// friends.cpp
std::string loadStrangers(Call& call);
std::string applyForFriends(Call& call);
std::string loadApplications(Call& call);
std::string agreeToFriends(Call& call);
std::string refuseFriends(Call& call);
std::string deleteFriends(Call& call);

// friend_mail.cpp
std::string loadFriends(Call& call);
std::string askForLife(Call& call);
std::string sendLife(Call& call);
std::string receiveLife(Call& call);
std::string askForUnlock(Call& call);
std::string sendUnlock(Call& call);
std::string receiveUnlock(Call& call);

// accounts.cpp
std::string saveCloudCopy(Call& call);
std::string loadCloudCopy(Call& call);
std::string bindAccount(Call& call);
std::string importFriends(Call& call);

// rankings.cpp
std::string saveEventScore(Call& call);
std::string loadRanking(Call& call);
std::string loadLastRank(Call& call);
std::string saveContestScore(Call& call);
std::string loadTeamTotals(Call& call);

// rewards.cpp
std::string redeemGiftCode(Call& call);
std::string listOffers(Call& call);
std::string claimOffers(Call& call);

// upkeep.cpp
std::string saveCrashReport(Call& call);
std::string listPatches(Call& call);

}  // namespace server
