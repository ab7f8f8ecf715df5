/*
 * Brings a running game to a wanted state around its map by writing straight into the player's
 * data, calendar and screen makers, or by tapping through the cover. The functions that change
 * state take effect at once and run no frames; waitForCover, signInFromCover and showMap are the
 * ones that advance the game. State is therefore set first and showMap called last, which reads
 * the current level and builds the map scene.
 */
#include "harness/map_play.h"

#include "app/wiring/wiring.h"
#include "board/level/level_manager.h"
#include "engine/runtime/director.h"
#include "player/events/vs_info.h"
#include "player/services.h"
#include "res/social.h"
#include "res/ui.h"
#include "ui/hub/screen_makers.h"
#include "ui/services.h"

namespace harness {

void reachLevel(Harness& game, int level) {
    player::Progress& progress = game.game().player().userData.progress;
    // The stars vary but stay from 1 to 3: levels 1, 2 and 3 get 2, 1 and 3, and so on in turn.
    for (int won = 1; won < level; ++won) progress.getLevelInfo(won) = {.lock = false, .starNum = 3 - won % 3};
    progress.getLevelInfo(level).lock = false;
    progress.setCurLevel(level);
}

void waitForCover(Harness& game) {
    if (!game.runUntil([&game] { return game.findText(res::text::play) != nullptr; })) {
        throw Failure("the cover never offered Play");
    }
    game.run(1.5);
}

void signInFromCover(Harness& game, std::string_view account, double settle) {
    waitForCover(game);
    game.tapText(res::text::Connect);
    game.run(settle);
    game.type(account);
    game.tapText(res::text::standin_facebook_sign_in);
    game.run(settle);
}

void reachGate(Harness& game, int page, int stars) {
    const int last = page * board::kLevelsPerPage;
    reachLevel(game, last);
    player::Progress& progress = game.game().player().userData.progress;
    // Spreads `stars` evenly, earlier levels first, so that they add up to exactly that number: 6
    // over 4 levels gives 2, 2, 1, 1. It overwrites the stars from reachLevel, so it has to follow
    // that call.
    for (int level = 1; level <= last; ++level) progress.getLevelInfo(level).starNum = (stars + last - level) / last;
    progress.setLock(true);
}

player::PlayerInfo& addFriend(Harness& game, const std::string& name, int level) {
    player::SocialState& social = game.game().player().social;
    // The list holds shared pointers, so the returned reference stays good when later friends make
    // the list grow.
    player::PlayerInfo& card = *social.friends.emplace_back(std::make_shared<player::PlayerInfo>(social));
    card.setGameId("id-" + name);
    card.setGameName(name);
    // The new card is already counted, so the first friend in an empty list gets "2".
    card.setGamePicPath(std::to_string(social.friends.size() + 1));
    card.setGameLevel(level);
    return card;
}

void announceEverything(Harness& game, core::Seconds duration) {
    player::Services& player = game.game().player();
    // Begins just before the present server time, so everything announced is open at once.
    const player::Window window{player.serverClock.now() - 1, player.serverClock.now() + duration};

    using enum player::ActivityType;
    std::vector<player::ActivityRecord> activities;
    for (const auto kind : {chrismas, levelcopy, vs, cake, dungeon}) activities.push_back({window, kind, 1, {1, 2, 3}});
    player.calendar.setActivities(activities);
    player.userData.bindEventPeriods();
    player.userData.getVSInfo().setTeamType(player::Team::cat);

    using enum player::FestivalType;
    std::vector<player::GiftRecord> packs;
    for (const auto kind : {blackFriday, chrismasPack, ChineseyearPack, valentinePack, springPack, summerPack,
                            midAutumnPack, halloween, calendar}) {
        packs.push_back({window, kind, 1});
    }
    player.calendar.setPacks(packs);
}

void keepMapScreensOnly(Harness& game) {
    ui::ScreenMakers& makers = game.game().ui().customManager.makers();
    // Empties every maker first, so only those that wireMapScreens sets remain.
    makers = {};
    app::wireMapScreens(makers);
}

void leaveOutPromotions(Harness& game) {
    ui::ScreenMakers& makers = game.game().ui().customManager.makers();
    makers.layerSignin = makers.layerSpin = makers.layerVideo = makers.layerNotice = makers.layerNewbiePack =
        makers.layerCalendar = makers.layerEditGuide = {};
    makers.layerActivityPoster = {};
    makers.layerRate = {};
}

void showMap(Harness& game) {
    ui::Services& ui = game.game().ui();
    // Set before showMap, so that the map is built around the current level.
    ui.mapChangeModel.setLocateLevel(ui.player.userData.progress.getCurLevel());
    ui.customManager.showMap();
    // Each frame is drawn, as the window does after its ticks: the graphics driver lets go of a deleted picture only
    // at the next draw, so the old scene's pictures would otherwise stay beside those that the map brings meanwhile.
    do {
        game.step();
        game.draw();
    } while (game.director().isChangingScene());
    game.step();
}

}  // namespace harness
