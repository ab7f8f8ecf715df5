/*
 * Builds a server and a game from nothing but a seed, and gives the player a past. The constructor
 * sets the server's date first, then builds the game on that server, then plays the profile up to
 * its level, and signs in last. All chance comes from one generator, so an added or moved draw
 * changes what later draws give for a known seed.
 */
#include "monkey/starts.h"

#include <fmt/core.h>

#include <array>

#include "board/level/level_manager.h"
#include "core/random.h"
#include "harness/map_play.h"
#include "player/meta/bag.h"
#include "player/services.h"

namespace monkey {
namespace {

using player::ActivityType;

struct Profile {
    std::string_view name;
    int lowestLevel = 1;
    int highestLevel = 1;
    bool isAtGate = false;
    bool isRich = false;
    bool hasEvent = false;
};

constexpr int kLastLevel = board::kPageCount * board::kLevelsPerPage;
// The gate profile stops one page short of the last level. The late game may go all the way.
constexpr std::array kProfiles{
    Profile{"fresh"},
    Profile{"at a gate", 1, kLastLevel - board::kLevelsPerPage, true},
    Profile{.name = "rich", .lowestLevel = 2, .highestLevel = 120, .isRich = true},
    Profile{"late game", 400, kLastLevel},
    Profile{.name = "events open", .lowestLevel = 31, .highestLevel = 90, .isRich = true, .hasEvent = true},
};
constexpr std::array kEvents{ActivityType::chrismas, ActivityType::levelcopy, ActivityType::easterDay,
                             ActivityType::vs,       ActivityType::cake,      ActivityType::dungeon};
constexpr std::array<engine::PixelSize, 3> kScreens{{{614, 1024}, {768, 1024}, {540, 1200}}};
constexpr int kFriends = 4;
constexpr int kFortune = 5000;
constexpr int kStock = 9;

void makeRich(player::UserData& profile) {
    profile.wallet.addCoin(10 * kFortune);
    profile.wallet.addDiamond(kFortune);
    // Kinds are counted from 1 up to the first number that isn't a booster, so this relies on
    // boosters being numbered without a gap.
    for (int kind = 1; core::isBooster(core::ToolType{kind}); ++kind) {
        profile.boosters.addTool(core::ToolType{kind}, kStock);
    }
    for (const core::ToolType bag : player::kEnergyBags) profile.energyBags.addEnergyBag(bag, kStock);
}

// Friends stand just below the player but never under level 1: at level 3 they get 2, 1, 1 and 1.
// Friends 1 and 3 ask for a life, 2 and 4 for an unlock.
void addFriends(harness::SharedServer& server, const std::string& userid, int level) {
    for (int number = 1; number <= kFriends; ++number) {
        const std::string id = fmt::format("friend{}", number);
        server.addPlayer(id, id, std::max(1, level - number), number);
        server.makeFriends(id, userid);
        server.post(number % 2 ? "asklife.php" : "askunlock.php",
                    {{"userid", id}, {"fuids", core::Json::list({userid}).dump()}});
    }
}

void liveUpTo(const Profile& profile, Start& start, core::Random& random) {
    harness::Harness& game = *start.game;
    game.run(1);
    player::Services& player = game.game().player();
    const int level = random.between(profile.lowestLevel, profile.highestLevel);
    if (profile.isAtGate) {
        // Here the drawn level only chooses the page, though the friends are still placed by the
        // level itself.
        const int page = board::pageOfLevel(level);
        harness::reachGate(game, page, page * board::kLevelsPerPage);
    } else {
        harness::reachLevel(game, level);
    }
    if (profile.isRich) makeRich(player.userData);
    addFriends(start.server, player.userData.identity.getId(), level);
    player.saveRequest.saveData();
    game.restart();
}

}  // namespace

Start::Start(std::uint64_t seed, bool render) {
    core::Random random(seed);
    const Profile& profile = kProfiles[seed % kProfiles.size()];
    profileName = profile.name;
    server.clock().advance(random.between(0, 365) * static_cast<double>(core::kDay));
    // The profile is the remainder by 5, so the one with events comes at seeds 4, 9, 14 and so on.
    // Dividing by 5 first turns these into 0, 1, 2, which walk through all six events before seed
    // 34 begins again.
    if (profile.hasEvent) server.skipTo(kEvents[seed / kProfiles.size() % kEvents.size()]);
    game = std::make_unique<harness::Harness>(harness::Options{
        .seed = seed,
        .language = random.between(0, 1) ? platform::Language::english : platform::Language::japanese,
        .size = random.pick(kScreens),
        .render = render,
        .sharedServer = &server,
    });
    // Only the fresh profile skips this, and so has no friends and no requests waiting.
    if (profile.highestLevel > 1) liveUpTo(profile, *this, random);
    isSignedIn = random.between(0, 1) == 1;
    // As a player who has come back to sign in.
    if (isSignedIn) harness::signInFromCover(*game, kAccount);
}

}  // namespace monkey
