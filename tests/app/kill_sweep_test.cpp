/*
 * Plays each way of earning, spending or buying something once, records what the disk and the
 * server held along the way, and then restarts the game from each recorded state to see that it
 * has either nothing or the whole of the change. rows() describes the paths as data, and gtest
 * runs one Sweep per Row. Sweep::run() measures the balances after the row's setUp, plays its act
 * while note() collects kill points, and hands each of those to restartAt(), which builds a new
 * game and server from copies. Balances are plain name-to-number maps, so changeOf() can compare
 * any two moments and describe() can print the difference. The rows share isOfferInstalled, which
 * stands for the state of the phone and is reset at the start of every sweep.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "board/game_model.h"
#include "core/tool_type.h"
#include "desktop/store/billing_box.h"
#include "engine/widgets/text_box.h"
#include "frame/services.h"
#include "harness/harness.h"
#include "harness/map_play.h"
#include "harness/shared_server.h"
#include "platform/bridge/bridge_classes.h"
#include "platform/files/path.h"
#include "platform/files/temporary_folder.h"
#include "player/events/adventure_info.h"
#include "player/events/cake_info.h"
#include "player/events/christmas_info.h"
#include "player/events/copy_info.h"
#include "player/events/easter_info.h"
#include "player/events/vs_info.h"
#include "player/friends/cloud_copy.h"
#include "player/meta/event_list.h"
#include "player/services.h"
#include "player/store/calendar_info.h"
#include "player/store/catalogue.h"
#include "player/store/superpack_info.h"
#include "playtest/level_driver.h"
#include "playtest/store_setup.h"
#include "res/cake.h"
#include "res/contest.h"
#include "res/copy.h"
#include "res/easter.h"
#include "res/level.h"
#include "res/map.h"
#include "res/meta.h"
#include "res/social.h"
#include "res/store.h"
#include "res/ui.h"
#include "screens/events/cake/layer_make_cake.h"
#include "screens/events/christmas/layer_christmas_dun.h"
#include "screens/events/contest/layer_vs_claim.h"
#include "screens/events/contest/milestone_bar.h"
#include "screens/events/copy/layer_gift.h"
#include "screens/events/fish/chest_panel.h"
#include "screens/events/fish/daily_panel.h"
#include "screens/level/offers/layer_buy.h"
#include "screens/level/offers/layer_end_buy.h"
#include "screens/level/result/layer_end_victory.h"
#include "screens/level/start/layer_start.h"
#include "screens/map/map_scene.h"
#include "screens/map/page/layer_unlock.h"
#include "ui/controls/node_button.h"
#include "ui/hub/screen_makers.h"
#include "ui/kit/money.h"
#include "ui/services.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using core::ToolType;

/// Everything that a reward can change, each by a name that a failure prints. What a profile lacks counts as 0.
using Balances = std::map<std::string, std::int64_t>;

/// Long enough for a restarted game on the map to ask the server what it asks there, and to save what that changed.
constexpr double kAfterRestart = 4;
// The level rows are played here, and their expected changes spell the numbers out, as in "level
// 20 stars" and "level 21 open". Another level needs those names changed in rows() as well.
constexpr int kLevel = 20;

// The profile by reference, so that what a row's setUp gives or takes lands in the running game's
// own data and not in a copy.
player::UserData& profile() {
    return ui::services().player.userData;
}

// The rows build their expected changes with this same function, so a recorded balance and an
// expected one meet under one spelling. A key typed by hand that differed would show up as two
// separate changes.
std::string boosterOf(ToolType booster) {
    return fmt::format("booster {}", core::toInt(booster));
}

// Limited boosters are counted apart from the ordinary ones in the profile, so they need a name of
// their own: a reward paid in the wrong kind then shows as a difference.
std::string limitedBoosterOf(ToolType booster) {
    return fmt::format("limited booster {}", core::toInt(booster));
}

std::string bagOf(ToolType bag) {
    return fmt::format("bag {}", core::toInt(bag));
}

// Marks that are either set or not are stored as 1 or 0, so that they take part in the same
// subtraction as the amounts. A contest result that was due and has been claimed goes from 1 to 0,
// which is the -1 that ContestWon expects.
Balances balancesOf(player::UserData& user) {
    Balances balances{{"coins", user.wallet.getCoin()},
                      {"diamonds", user.wallet.getDiamond()},
                      {"energy", user.energy.getHeart()},
                      {"current level", user.progress.getCurLevel()},
                      {"at a gate", user.progress.needUnlock() ? 1 : 0},
                      {"unlimited energy", user.energy.isUnlimit() ? 1 : 0},
                      {"signed in today", user.daily.isDailyAccepted() ? 1 : 0},
                      {"calendar bought", user.getCalendarInfo().hasBuy() ? 1 : 0}};
    balances["eggs"] = user.getEasterInfo().getEggNum();
    for (int slot = 1; slot <= player::CakeInfo::kSlots; ++slot) {
        balances[fmt::format("cake material {}", slot)] = user.getCakeInfo().getMaterialNumByType(slot);
    }
    balances["fish daily prize"] = user.getAdvInfo().getTodayState();
    balances["contest gifts claimed"] = user.getVSInfo().getClaimState();
    balances["contest result due"] = user.getVSInfo().checkChangeWeek() ? 1 : 0;
    balances["copy gift claimed"] = user.getCopyInfo().hasClaimed() ? 1 : 0;
    balances["copy rank gift due"] = user.getCopyInfo().getLastRank() > 0 ? 1 : 0;
    balances["fish chest"] = user.getAdvInfo().getTotalState();
    // Only the claimed state counts. A bell that becomes ready to claim changes nothing here, so
    // reaching it and being paid for it cannot be confused.
    for (int bell = 1; bell <= player::ChristmasInfo::kBells; ++bell) {
        const bool isClaimed = user.getChristmasInfo().getBellType(bell) == player::MilestoneState::claimed;
        balances[fmt::format("bell {} claimed", bell)] = isClaimed ? 1 : 0;
    }
    // The profile counts days from 0 and the names count from 1: hasClaimed(0) is recorded as
    // "calendar day 1 claimed".
    for (int day = 0; day < player::CalendarInfo::kDays; ++day) {
        balances[fmt::format("calendar day {} claimed", day + 1)] = user.getCalendarInfo().hasClaimed(day) ? 1 : 0;
    }
    // Every number from rearrange to moveadd5 is cast back to a ToolType. A booster numbered
    // outside that range would not be recorded, and a row that paid it out would not notice.
    for (int kind = core::toInt(ToolType::rearrange); kind <= core::toInt(ToolType::moveadd5); ++kind) {
        balances[boosterOf(static_cast<ToolType>(kind))] = user.boosters.getTool(static_cast<ToolType>(kind));
        balances[limitedBoosterOf(static_cast<ToolType>(kind))] =
            user.boosters.getLimitToolNum(static_cast<ToolType>(kind));
    }
    for (const ToolType bag : {ToolType::energy1, ToolType::energy5, ToolType::energy30}) {
        balances[bagOf(bag)] = user.energyBags.getEnergyBagNum(bag);
    }
    // One level past the current one is included because a win opens it. At level 20 the names run
    // to level 21; after a win they run to level 22, and changeOf() takes the level 22 names that
    // the earlier map lacks as 0.
    for (int level = 1; level <= user.progress.getCurLevel() + 1; ++level) {
        const player::LevelRecord& record = user.progress.levelInfo(level);
        balances[fmt::format("level {} stars", level)] = record.starNum;
        balances[fmt::format("level {} has a score", level)] = record.score > 0 ? 1 : 0;
        balances[fmt::format("level {} open", level)] = record.lock ? 0 : 1;
    }
    return balances;
}

/// Of each name that is not the same, the later value less the earlier.
Balances changeOf(const Balances& before, const Balances& after) {
    Balances change;
    // The copy and the insert together give every name that either map has. Where both have one,
    // insert() keeps the earlier value, which does no harm because only the names are used below.
    std::map<std::string, std::int64_t> all = before;
    all.insert(after.begin(), after.end());
    for (const auto& [name, unused] : all) {
        // A name that a map lacks reads as 0, so something recorded on one side only still gives a
        // difference.
        const auto valueIn = [&name](const Balances& balances) {
            const auto found = balances.find(name);
            return found == balances.end() ? 0 : found->second;
        };
        // Names with no difference are left out, so an empty map means that nothing changed and a
        // change can be compared with a row's `all` by ==. For the same reason an entry of 0 in a
        // row's `all` could never be matched.
        if (const std::int64_t delta = valueIn(after) - valueIn(before); delta != 0) change[name] = delta;
    }
    return change;
}

// The map keeps its names sorted, so equal changes always give equal text, whatever order a row
// lists them in. A change of 300 coins and -50 diamonds reads "coins +300, diamonds -50".
std::string describe(const Balances& change) {
    if (change.empty()) return "nothing";
    std::string text;
    for (const auto& [name, delta] : change) text += fmt::format("{}{} {:+}", text.empty() ? "" : ", ", name, delta);
    return text;
}

/// A path that changes a balance: `setUp` brings the game to the moment before the player commits, `act` takes it from
/// there to where the path is over, and `all` is the whole of what it changes. What the server keeps for the player
/// counts too, where a path takes something from it, and so do the marks of what a path has paid: `held` reads those,
/// the server's from a copy of it, which it may change.
struct Row {
    // Becomes the last part of the gtest name, so it has to be unique among the rows and made only
    // of letters, digits and underscores.
    std::string name;
    // Runs before the first balances are taken and before anything is recorded, so it may give
    // diamonds, points or materials without their counting as part of the change.
    std::function<void(harness::Harness&)> setUp;
    // Everything that happens in here is open to a kill: each frame it runs and each request it
    // causes can become a kill point.
    std::function<void(harness::Harness&)> act;
    // Compared for equality and not as a minimum, so side effects such as a spent price or a
    // used-up mark must be listed too. It is empty for a path that should change nothing.
    Balances all;
    // Runs before setUp, with the server at hand, while the game may still be restarted: run()
    // waits for the cover only after it.
    std::function<void(harness::Harness&, harness::SharedServer&)> prepare = {};
    // Asked before the path, after it, and after each restart, so its answer must depend only on
    // the game and the server that it is given.
    std::function<Balances(harness::Harness&, harness::SharedServer&)> held = {};
    /// The event whose window is open.
    std::optional<player::ActivityType> during = {};
    /// The first request to that endpoint during the path gets that failure, and the server never hears of it.
    std::optional<std::pair<std::string, platform::HttpReply>> failsOnce = {};
};

/// Whether the offered game that the rows install is on the phone.
bool isOfferInstalled = false;
// options() reports this package as installed once isOfferInstalled is set, and
// withOfferInstalled() looks it up among the offers that the server lists, so both have to mean
// the same game.
constexpr std::string_view kOfferedPackage = "example.zentrik.pondhoppers";

/// The files of a folder and of those inside it, by their paths within it.
using Files = std::vector<std::pair<std::string, std::string>>;

// Reads the whole content of each file, so that two moments can be compared byte for byte and a
// folder can be rebuilt later from memory alone. Empty folders are not recorded.
Files filesIn(const std::string& folder) {
    Files files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder).string();
        // The name is the path relative to the folder, so only a `.lock` at the top is left out,
        // not one further down. A restarted game thus finds no lock left by the killed one.
        if (!entry.is_regular_file() || name == ".lock") continue;
        std::ifstream file(entry.path(), std::ios::binary);
        files.emplace_back(name, std::string(std::istreambuf_iterator<char>(file), {}));
    }
    // The iterator promises no order. Without the sort, two readings of an unchanged folder could
    // differ and would be taken for different moments.
    std::ranges::sort(files);
    return files;
}

// The inverse of filesIn(): the names are relative, so the same files can be laid down in any
// folder.
void writeFiles(const Files& files, const std::string& folder) {
    for (const auto& [name, bytes] : files) {
        const fs::path path = fs::path(folder) / name;
        // An output stream creates its file but not the folders above it, so those have to exist
        // first.
        fs::create_directories(path.parent_path());
        // The stream is a temporary and closes at the end of the statement, so each file is
        // complete before the next one is begun.
        std::ofstream(path, std::ios::binary) << bytes;
    }
}

/// The game killed at one moment: what its data folder and the server held then.
struct KillPoint {
    // Words for the failure message only. It names the first moment at which this pair of states
    // was seen; later moments with the same pair are not listed.
    std::string moment;
    // The game's clock at the kill, which the restart takes over.
    core::Seconds now;
    // An index into Sweep::_gameFiles. Many points may share one set of files, and an index stays
    // good while the vector grows, which a pointer would not.
    std::size_t gameFiles;
    // An index into Sweep::_serverStates, in the same way. The two are separate because the disk
    // and the server change at different moments.
    std::size_t serverState;
};

/// Runs a row's path once, and notes what the disk holds after every frame and on both sides of every answer of the
/// server. A moment whose files and server are the same as an earlier one's would restart the same way, so each
/// different one is noted once.
class Sweep {
public:
    // Keeps a reference and no copy, so the row has to outlive the sweep. The test passes its
    // gtest parameter, which does.
    explicit Sweep(const Row& row) : _row(row) {}

    // First the path is set up and measured, then it is played under observation, and last it is
    // restarted from each point noted. The inner block ends the first game and its server before
    // the restarts begin, so that no two games run at once.
    void run() {
        // The flag is global, and the row before may have left it set. Within a row it is not
        // reset again, so the restarted games see the phone as the path left it.
        isOfferInstalled = false;
        // Declared outside the block because every restart is measured against this one starting
        // point, not against the restart before it.
        Balances before;
        {
            harness::SharedServer server;
            // Done before the game exists, so that it already finds the event open when it starts.
            if (_row.during) server.skipTo(*_row.during);
            _server = &server;
            harness::Harness game(options(server, _folder.path()));
            // A prepare may end by restarting the game, as befriendAndAnswer() does, so the wait
            // for the cover has to come after it.
            if (_row.prepare) _row.prepare(game, server);
            harness::waitForCover(game);
            _row.setUp(game);
            // Gives what setUp started some time to finish, so that its late effects are not taken
            // for part of the path.
            game.run(1);
            before = balancesOf(game, server);
            // _frame is raised before it is printed, so the first frame is 1. While a frame is
            // still running the count is one behind, which is why the responder below prints
            // _frame + 1 for a request.
            game.watchFrames([this, &game] { note(game, fmt::format("after frame {}", ++_frame)); });
            // A copy, because the row is const and the failure is used up. The responder holds it
            // by reference, so forget() has to remove the responder before this goes out of scope.
            std::optional<std::pair<std::string, platform::HttpReply>> failure = _row.failsOnce;
            // Stands between the game and the server for every endpoint, which makes both sides of
            // each answer visible within a single frame.
            game.http().respond(
                platform::ScriptedHttp::kAnyEndpoint, [this, &game, &failure](const platform::HttpRequest& request) {
                    const std::string endpoint(platform::getFileNameFromPath(request.url));
                    // A kill here leaves a request that was sent and had no effect. Whatever the
                    // game has already written on the strength of that request must still add up
                    // to nothing or everything later.
                    note(game, fmt::format("in frame {}, before the server hears {}", _frame + 1, endpoint));
                    // The exchange empties the optional as it hands out the reply, so only the
                    // first request to that endpoint fails and a second try reaches the server.
                    // The server is not asked, so its state needs no new snapshot.
                    if (failure && failure->first == endpoint) return std::optional(std::exchange(failure, {})->second);
                    platform::HttpReply reply = _server->answer(request);
                    // Tells note() that a new snapshot may be needed. It is set after every
                    // answer, whether or not the request changed anything; note() finds that out
                    // by comparing.
                    _serverChanged = true;
                    // The hardest moment for the game: the server has acted, but the reply is not
                    // yet returned. A kill here must neither lose the reward nor let it be paid
                    // twice after the restart.
                    note(game, fmt::format("in frame {}, after the server answered {}", _frame + 1, endpoint));
                    return std::optional(std::move(reply));
                });
            // note() compares with the last server state and takes its index, so there has to be
            // one before the first frame of the path runs.
            _serverStates.push_back(server.snapshot());
            _row.act(game);
            // The path is over, and the measuring that follows is no part of it, so recording
            // stops first.
            game.watchFrames({});
            game.http().forget(platform::ScriptedHttp::kAnyEndpoint);
            const Balances change = changeOf(before, balancesOf(game, server));
            // An EXPECT, so the restarts are still tried when the whole path gives something else.
            // The comparison is made on text so that a failure shows both changes in words.
            EXPECT_EQ(describe(change), describe(_row.all)) << "the path run whole";
            // The server ends with this block, and the pointer must not outlive it.
            _server = nullptr;
        }
        int killed = 0;
        for (const KillPoint& point : _points) {
            const Balances change = changeOf(before, restartAt(point));
            ++killed;
            // Either outcome is allowed at any point, since the kill may come before or after the
            // path commits. For SkipBought, -50 diamonds alone fails, and so does the level's win
            // with the diamonds still there.
            if (change.empty() || change == _row.all) continue;
            ADD_FAILURE() << "killed " << point.moment << ", the restarted game has " << describe(change)
                          << " where the whole is " << describe(_row.all);
        }
        // Shows how much a row has really covered: a path that writes nothing and asks nothing has
        // very few points.
        std::cout << fmt::format("{}: {} frames, {} different kill points\n", _row.name, _frame, killed);
    }

private:
    /// The disk falls a frame behind, so that a request that did not wait for the writes before it would overtake them.
    static harness::Options options(harness::SharedServer& server, const std::string& folder) {
        return {
            .sharedServer = &server, .dataFolder = folder, .writesLate = true, .onStartUp = [](frame::Services& frame) {
                using platform::bridge_class::AdsHelper;
                // Calls that would cross to the phone are defined at start-up, for the first game
                // and for every restarted one. The advertisement is answered with nothing, so that
                // it cannot hold the path up.
                frame.bridge.define(AdsHelper, "showInterstitial", [] {});
                frame.bridge.define(AdsHelper, "getInstalledList", [] {
                    // Evaluated at each call, so a change of the flag counts from the next time
                    // the game asks. The answer is JSON text: a list with the one package, or an
                    // empty list.
                    return isOfferInstalled ? core::Json::list({std::string(kOfferedPackage)}).dump() : "[]";
                });
            }};
    }

    Balances balancesOf(harness::Harness& game, harness::SharedServer& server) const {
        // The namespace is needed because this member hides the free function of the same name.
        Balances balances = app::balancesOf(game.game().player().userData);
        if (_row.held) {
            harness::SharedServer copy(server.snapshot());  // So that a look can change nothing.
            // merge() leaves out a name that is already there, so the names that a row's held uses
            // must differ from those of the profile's balances.
            balances.merge(_row.held(game, copy));
        }
        return balances;
    }

    // Brings the two lists of states up to date and then records the pair of their latest indexes,
    // if that pair is new. It is called after each frame and around each answer, mostly with
    // nothing changed.
    void note(harness::Harness& game, std::string moment) {
        // Between answers the last snapshot still stands, so frames without any traffic do not
        // copy the server again.
        if (_serverChanged) {
            _serverChanged = false;
            harness::SharedServer::Snapshot state = _server->snapshot();
            // Only the snapshot's files decide whether this is a new state. It is compared with
            // the latest one alone, so a server that returned to an older state would get a new
            // index.
            if (!(state.files == _serverStates.back().files)) _serverStates.push_back(std::move(state));
        }
        Files files = filesIn(_folder.path());
        // Files are added only when they differ from the last ones, so the last entry is always
        // what the disk holds now. The first call finds the list empty and always adds.
        if (_gameFiles.empty() || files != _gameFiles.back()) _gameFiles.push_back(std::move(files));
        const std::pair key{_gameFiles.size() - 1, _serverStates.size() - 1};
        // Say the pair is {2, 1}. The next quiet frame gives {2, 1} again and is dropped; an
        // answer that changes the server gives {2, 2}, and the write that follows gives {3, 2}.
        // Each of those is a kill point.
        if (!_seen.insert(key).second) return;
        _points.push_back({std::move(moment), game.clock().now(), key.first, key.second});
    }

    // The game from the first run plays no part here: all that crosses over is the recorded files,
    // the server's state and the time. Whatever lived only in memory is lost, just as in a real
    // kill.
    Balances restartAt(const KillPoint& point) {
        // A folder of its own for each restart, since the restarted game writes too and would
        // otherwise spoil the state for the next point.
        const platform::TemporaryFolder folder;
        writeFiles(_gameFiles[point.gameFiles], folder.path());
        harness::SharedServer server(_serverStates[point.serverState]);
        // Set before the game starts, so that event windows, daily marks and running timers are
        // judged as of the kill.
        server.clock().setNow(point.now);
        // The same options as in the first run, late writes included, so that a restarted game
        // behaves no differently from the killed one. The row's failsOnce is not set up again: the
        // restarted game talks to a server that answers.
        harness::Harness game(options(server, folder.path()));
        harness::waitForCover(game);
        // The restarted game is taken through the cover to the map, as a player would do it, since
        // the game may finish an interrupted path on the way.
        game.tapText(res::text::play);
        game.waitFor<screens::MapScene>();
        game.run(kAfterRestart);
        return balancesOf(game, server);
    }

    const Row& _row;
    // The first game's data folder. It belongs to the sweep and not to the block in run(), and
    // note() reads it while the game is writing to it.
    platform::TemporaryFolder _folder;
    // Set only while the first game runs; the responder and note() go through it.
    harness::SharedServer* _server = nullptr;
    // Raised by the responder and lowered by note() once it has looked at the server.
    bool _serverChanged = false;
    int _frame = 0;
    // Only ever added to, like _serverStates, because the kill points and _seen hold indexes into
    // both.
    std::vector<Files> _gameFiles;
    std::vector<harness::SharedServer::Snapshot> _serverStates;
    std::set<std::pair<std::size_t, std::size_t>> _seen;
    std::vector<KillPoint> _points;
};

// The rows.

void setDiamonds(int count) {
    // The wallet is changed by a difference: from 80 to 60 adds -20, and from 10 to 60 adds 50.
    profile().wallet.addDiamond(count - profile().wallet.getDiamond());
}

/// The current level, with its start popup open.
void atLevelStart(harness::Harness& game) {
    harness::reachLevel(game, kLevel);
    harness::showMap(game);
    game.run(2);
    ui::services().customManager.addLayerStart(kLevel);
    game.waitFor<screens::LayerStart>();
    // The wait ends as soon as the popup exists. The extra time lets it settle before the path
    // taps a button on it; the same pause follows other popups below.
    game.run(1.3);
}

/// In the current level, which a few moves win.
void inEasyLevel(harness::Harness& game) {
    harness::reachLevel(game, kLevel);
    // A copy of the level's record, so that the easier target applies to this one board and the
    // player's levels stay as they are.
    board::LevelConfig record = *ui::services().player.levels.findRecord(kLevel);
    record.target = {{core::Obs::cat, 3}};
    playtest::LevelDriver(game).open(std::move(*board::GameModel::create({record}, {})));
}

/// In the current level, which its one move cannot win.
void inLevelThatIsLost(harness::Harness& game) {
    harness::reachLevel(game, kLevel);
    board::LevelConfig record = *ui::services().player.levels.findRecord(kLevel);
    // One move against a target of 999 makes the loss certain, whatever the board looks like.
    record.move = 1;
    record.target = {{core::Obs::cat, 999}};
    playtest::LevelDriver(game).open(std::move(*board::GameModel::create({record}, {})));
}

/// Back on the map from the result.
void closeResult(harness::Harness& game) {
    // A longer limit than usual, because the board may still have to play out its end before the
    // result appears.
    game.waitFor<screens::LayerEndVictory>(60);
    game.run(5);
    game.back();
    game.run(3);
}

void buyInLevel(harness::Harness& game, ToolType booster) {
    inEasyLevel(game);
    // Enough for one purchase at either price, 40 or 50, and too little for a second, so a booster
    // paid twice would show.
    setDiamonds(60);
    ui::services().customManager.addLayerBuy(booster);
    game.waitFor<screens::LayerBuy>();
    game.run(1.3);
}

void tapBuy(harness::Harness& game) {
    game.tapText(res::text::buy);
    game.run(2);
}

ui::CustomManager& hub() {
    return ui::services().customManager;
}

/// The map at the gate that has been reached, with its unlock popup up.
void showGate(harness::Harness& game) {
    harness::keepMapScreensOnly(game);
    ui::MapChangeModel& navigation = ui::services().mapChangeModel;
    // All three are set before showMap(), because the map is what acts on them: it goes to level
    // 30, tries to move on from there, and meets the gate, whose popup the wait below expects.
    navigation.setLocateLevel(30);
    navigation.setMoveToNextEnabled(true);
    navigation.setUnlockAnimationEnabled(true);
    hub().showMap();
    game.waitFor<screens::LayerUnlock>();
    game.run(1.3);
}

/// On the map, with what `open` opens on it.
void onMap(harness::Harness& game, const std::function<void()>& open) {
    // Or the wheel would pop up by itself.
    profile().timeLineData[player::PopStamp::video] = game.clock().now();
    // `open` is called only after the map is up and has had time to settle, so the popup opens on
    // top of it.
    harness::showMap(game);
    game.run(2);
    open();
    game.run(1.3);
}

void tapLabel(harness::Harness& game, const std::string& words) {
    const engine::Label* label = game.findLabel(words);
    // Ends the row with the words that were looked for, where going on would dereference a null
    // label.
    if (!label) throw harness::Failure("nothing says " + words);
    game.tap(*label);
}

/// Pays for what the price on screen sells, and lets it arrive.
void buyFor(harness::Harness& game, player::Cents price) {
    // The price is found by its text, so the popup that sells the item has to be open already, and
    // the text must be made by the same ui::priceText() that the game shows.
    tapLabel(game, ui::priceText(price));
    game.waitFor<desktop::BillingBox>();
    game.tapText(res::text::buy);
    // The purchase is not confirmed until the billing box has gone. The run after it leaves time
    // for the goods to be delivered, and all of those frames are kill points.
    game.waitUntilGone<desktop::BillingBox>();
    game.run(3);
}

/// A pack's poster with that row on sale.
void openPoster(harness::Harness& game, player::FestivalType pack, int row) {
    using player::ActivityPosterType;
    playtest::announcePacks(game, {pack}, row);
    profile().getSuperPackInfo().setSuperPackEnable();
    // Goes through the poster types by number, from 1 up to dungeon, and opens each one that
    // belongs to the pack. A type numbered beyond dungeon would need a new upper bound.
    for (int type = 1; type <= core::toInt(ActivityPosterType::dungeon); ++type) {
        if (player::packOf(ActivityPosterType{type}) == pack) hub().addLayerPoster(ActivityPosterType{type});
    }
}

/// Each row of the store that real money buys, with the whole of what it gives. Within some time of none, a purchase
/// also brings unlimited energy, by the server's offer.
void addStoreRows(std::vector<Row>& all) {
    using enum ToolType;
    using enum player::FestivalType;
    // One row of a pack as the store numbers them, from 1, with everything that buying it changes.
    struct Pack {
        player::FestivalType pack;
        int row;
        Balances all;
    };
    // The gifts are written out here while the price is taken from the game's config. A changed
    // gift therefore fails its row, and a changed price does not.
    const std::vector<Pack> packs{
        {superPack,
         1,
         {{"diamonds", 25},
          {boosterOf(forceremove), 1},
          {boosterOf(arrowsetting), 1},
          {boosterOf(moveadd5), 1},
          {"unlimited energy", 1}}},
        {superPack,
         2,
         {{"diamonds", 75},
          {boosterOf(forceremove), 2},
          {boosterOf(arrowsetting), 2},
          {bagOf(energy5), 3},
          {"unlimited energy", 1}}},
        {superPack,
         3,
         {{"diamonds", 225},
          {boosterOf(forceremove), 3},
          {boosterOf(moveadd5), 2},
          {bagOf(energy30), 2},
          {"unlimited energy", 1}}},
        {blackFriday,
         1,
         {{"diamonds", 250},
          {"coins", 20000},
          {boosterOf(forceremove), 3},
          {boosterOf(moveadd5), 3},
          {"unlimited energy", 1}}},
        {valentinePack,
         1,
         {{"diamonds", 525},
          {"coins", 50000},
          {boosterOf(forceremove), 8},
          {boosterOf(arrowsetting), 8},
          {"unlimited energy", 1}}},
        {indepenPack,
         1,
         {{"diamonds", 100},
          {boosterOf(forceremove), 3},
          {boosterOf(arrowsetting), 3},
          {boosterOf(moveadd5), 1},
          {"unlimited energy", 1}}},
        {newyearPack,
         1,
         {{"diamonds", 50},
          {"coins", 2000},
          {boosterOf(forceremove), 2},
          {boosterOf(moveadd5), 2},
          {bagOf(energy30), 4},
          {"unlimited energy", 1}}},
        {chrismasPack,
         1,
         {{"diamonds", 100},
          {boosterOf(forceremove), 2},
          {boosterOf(arrowsetting), 3},
          {boosterOf(moveadd5), 2},
          {"unlimited energy", 1}}},
        {chrismasPack,
         2,
         {{"diamonds", 100},
          {"coins", 15000},
          {boosterOf(forceremove), 3},
          {boosterOf(arrowsetting), 2},
          {"unlimited energy", 1}}},
        {chrismasPack,
         3,
         {{"diamonds", 225},
          {boosterOf(forceremove), 5},
          {boosterOf(moveadd5), 4},
          {boosterOf(arrowsetting), 5},
          {"unlimited energy", 1}}},
        {chrismasPack,
         4,
         {{"diamonds", 75},
          {"coins", 5000},
          {boosterOf(forceremove), 2},
          {boosterOf(arrowsetting), 1},
          {"unlimited energy", 1}}},
        {springPack,
         1,
         {{"diamonds", 225},
          {"coins", 24000},
          {boosterOf(forceremove), 3},
          {boosterOf(arrowsetting), 3},
          {"unlimited energy", 1}}},
        {springPack,
         2,
         {{"diamonds", 75},
          {"coins", 8000},
          {boosterOf(forceremove), 1},
          {boosterOf(arrowsetting), 1},
          {"unlimited energy", 1}}},
        {springPack,
         3,
         {{"diamonds", 525},
          {boosterOf(forceremove), 8},
          {boosterOf(moveadd5), 8},
          {boosterOf(rearrange), 5},
          {"unlimited energy", 1}}},
        {ChineseyearPack,
         1,
         {{"diamonds", 75},
          {boosterOf(forceremove), 1},
          {boosterOf(moveadd5), 1},
          {boosterOf(rearrange), 2},
          {"unlimited energy", 1}}},
        {ChineseyearPack,
         2,
         {{"diamonds", 525},
          {boosterOf(forceremove), 10},
          {boosterOf(rearrange), 10},
          {boosterOf(arrowsetting), 10},
          {"unlimited energy", 1}}},
        {summerPack,
         1,
         {{"diamonds", 100},
          {boosterOf(forceremove), 3},
          {boosterOf(arrowsetting), 3},
          {boosterOf(moveadd5), 1},
          {"unlimited energy", 1}}},
        {summerPack,
         2,
         {{"diamonds", 225},
          {boosterOf(forceremove), 3},
          {boosterOf(arrowsetting), 3},
          {boosterOf(moveadd5), 3},
          {"unlimited energy", 1}}},
        {summerPack,
         3,
         {{"diamonds", 100},
          {"coins", 10000},
          {boosterOf(forceremove), 3},
          {boosterOf(arrowsetting), 3},
          {"unlimited energy", 1}}},
        {midAutumnPack,
         1,
         {{"diamonds", 100},
          {"coins", 12000},
          {boosterOf(forceremove), 3},
          {boosterOf(moveadd5), 1},
          {"unlimited energy", 1}}},
        {midAutumnPack,
         2,
         {{"diamonds", 225},
          {"coins", 12000},
          {boosterOf(forceremove), 3},
          {boosterOf(moveadd5), 3},
          {"unlimited energy", 1}}},
        {halloween,
         1,
         {{"diamonds", 100},
          {"coins", 10000},
          {boosterOf(forceremove), 3},
          {boosterOf(arrowsetting), 3},
          {"unlimited energy", 1}}},
        {halloween,
         2,
         {{"diamonds", 225},
          {"coins", 12000},
          {boosterOf(forceremove), 3},
          {boosterOf(moveadd5), 3},
          {"unlimited energy", 1}}},
        {halloween,
         3,
         {{"diamonds", 100},
          {"coins", 20000},
          {boosterOf(forceremove), 2},
          {boosterOf(moveadd5), 2},
          {"unlimited energy", 1}}},
        {childrenPack,
         1,
         {{"diamonds", 75},
          {boosterOf(forceremove), 1},
          {boosterOf(moveadd5), 1},
          {bagOf(energy30), 1},
          {"unlimited energy", 1}}},
        {childrenPack,
         2,
         {{"diamonds", 100},
          {boosterOf(forceremove), 3},
          {boosterOf(arrowsetting), 3},
          {boosterOf(moveadd5), 1},
          {"unlimited energy", 1}}},
        {childrenPack,
         3,
         {{"diamonds", 225},
          {boosterOf(forceremove), 3},
          {boosterOf(arrowsetting), 3},
          {bagOf(energy30), 3},
          {"unlimited energy", 1}}},
        {easterPack,
         1,
         {{"diamonds", 50},
          {boosterOf(forceremove), 1},
          {boosterOf(rearrange), 1},
          {boosterOf(arrowsetting), 1},
          {boosterOf(moveadd5), 1},
          {"unlimited energy", 1}}},
        {easterPack,
         2,
         {{"diamonds", 100},
          {boosterOf(forceremove), 1},
          {boosterOf(rearrange), 1},
          {boosterOf(arrowsetting), 1},
          {bagOf(energy30), 1},
          {"unlimited energy", 1}}},
        {easterPack,
         3,
         {{"diamonds", 200},
          {boosterOf(forceremove), 3},
          {boosterOf(rearrange), 3},
          {boosterOf(arrowsetting), 3},
          {bagOf(energy30), 2},
          {"unlimited energy", 1}}},
        {easterPack,
         4,
         {{"diamonds", 350},
          {boosterOf(forceremove), 6},
          {boosterOf(rearrange), 6},
          {boosterOf(arrowsetting), 6},
          {boosterOf(moveadd5), 3},
          {"unlimited energy", 1}}},
    };
    for (const Pack& pack : packs) {
        // Read once while the rows are built. The lambdas below take the price and the pack by
        // value, because they run long after this loop has ended.
        const player::Cents price = player::getPackConfig(pack.pack, pack.row)->cost;
        all.push_back(
            {fmt::format("Pack{}Row{}", core::toInt(pack.pack), pack.row),
             [pack](harness::Harness& game) { onMap(game, [&game, pack] { openPoster(game, pack.pack, pack.row); }); },
             [price](harness::Harness& game) { buyFor(game, price); }, pack.all});
    }
    // By row from the top, so row 1 gives 1400. at() throws if the shop gets more rows than are
    // listed here.
    const std::vector<int> diamonds{1400, 800, 350, 150, 50};
    for (int row = 1; row <= player::kShopRows; ++row) {
        const player::Cents price = player::diamondConfig.at(row - 1).cost;
        all.push_back({fmt::format("ShopDiamondRow{}", row),
                       [](harness::Harness& game) { onMap(game, [] { hub().addLayerShop(ui::ShopKind::diamonds); }); },
                       [price](harness::Harness& game) { buyFor(game, price); },
                       {{"diamonds", diamonds.at(row - 1)}, {"unlimited energy", 1}}});
    }
    // For each row, the price in diamonds and the coins it gives: row 1 takes 200 diamonds for
    // 80000 coins.
    const std::vector<std::pair<int, int>> coins{{200, 80000}, {100, 35000}, {50, 15000}, {20, 5000}, {10, 2000}};
    for (int row = 1; row <= player::kShopRows; ++row) {
        const auto [price, count] = coins.at(row - 1);
        all.push_back({fmt::format("ShopCoinRow{}", row),
                       [](harness::Harness& game) {
                           // Covers the dearest row, 200, with some left, so the expected change
                           // is the same whichever row is bought.
                           setDiamonds(300);
                           onMap(game, [] { hub().addLayerShop(ui::ShopKind::coins); });
                       },
                       [price](harness::Harness& game) {
                           // The price label is a bare number here, and no billing box follows,
                           // since diamonds pay and not money.
                           tapLabel(game, std::to_string(price));
                           game.run(3);
                       },
                       {{"diamonds", -price}, {"coins", count}}});
    }
    all.push_back({"NewbiePack",
                   [](harness::Harness& game) { onMap(game, [] { hub().addLayerNewbiePack(); }); },
                   [](harness::Harness& game) { buyFor(game, player::newbiePack.cost); },
                   {{"diamonds", 250}, {"coins", 5000}, {"unlimited energy", 1}}});
}

// Also the size of the expected changes: accepting everything adds this many bags or opens the
// gate, and takes as many marks from the server.
constexpr int kFriends = 3;

std::string myId(harness::Harness& game) {
    return game.game().player().userData.identity.getId();
}

/// Three friends, whom the player asked through `ask`, have each answered through `send`, and the game has started
/// since.
void befriendAndAnswer(harness::Harness& game, harness::SharedServer& server, const std::string& ask,
                       const std::string& send) {
    // The restart at the end reads the profile back from the disk. The friends' answers are
    // addressed to the id in it, so it has to be written before they are sent.
    game.game().player().userData.saveProfile();
    game.run(1);  // Which the disk lets leave a frame late.
    std::vector<std::string> friends;
    for (int number = 1; number <= kFriends; ++number) friends.push_back(fmt::format("friend-{}", number));
    // The server's endpoints take the ids as one field that holds a JSON list, even for a single
    // friend.
    const auto list = [](const std::vector<std::string>& ids) { return core::Json::listOf(ids).dump(); };
    for (const std::string& id : friends) {
        // The order matters: each friend applies, the player agrees to all of them, and only then
        // do the asking and the answering go between people who are friends.
        server.addPlayer(id, id);
        server.post("applyfriend.php", {{"userid", id}, {"fuids", list({myId(game)})}});
    }
    server.post("agreefriend3.php", {{"userid", myId(game)}, {"fuids", list(friends)}});
    server.post(ask, {{"userid", myId(game)}, {"fuids", list(friends)}});
    for (const std::string& id : friends) server.post(send, {{"userid", id}, {"fuids", list({myId(game)})}});
    game.restart();  // Which fetches what has come in.
}

void sendLives(harness::Harness& game, harness::SharedServer& server) {
    befriendAndAnswer(game, server, "asklife.php", "sendlife.php");
}

void sendGateHelp(harness::Harness& game, harness::SharedServer& server) {
    befriendAndAnswer(game, server, "askunlock.php", "sendunlock.php");
}

/// How many friends' cards at the server carry that flag for the player.
std::int64_t flaggedAtTheServer(harness::Harness& game, harness::SharedServer& server, const std::string& flag) {
    const auto cards = core::JsonReader::parse(server.post("loadfriend2.php", {{"userid", myId(game)}}));
    std::int64_t flagged = 0;
    // Only the presence of the flag counts, whatever its value, and each friend counts once.
    for (const auto& card : cards.items(cards.size())) flagged += card[flag].exists() ? 1 : 0;
    return flagged;
}

/// The lives that the server still holds for the player.
Balances livesAtTheServer(harness::Harness& game, harness::SharedServer& server) {
    return {{"lives at the server", flaggedAtTheServer(game, server, "sendlife")}};
}

/// The help with the page gate that the server still holds for the player.
Balances gateHelpAtTheServer(harness::Harness& game, harness::SharedServer& server) {
    return {{"gate help at the server", flaggedAtTheServer(game, server, "sendunlock")}};
}

/// On the map, which has fetched the friends, with the inbox open.
void openInbox(harness::Harness& game) {
    // Marks the wheel as having just popped up, so that it does not come by itself and cover the
    // mailbox.
    profile().timeLineData[player::PopStamp::video] = game.clock().now();
    // The row's prepare has restarted the game, so the path to the map starts at the cover.
    game.tapText(res::text::play);
    game.waitFor<screens::MapScene>();
    game.run(3);
    // Closes whatever greets the player, one popup at a time, and stops as soon as none is up. The
    // limit of five keeps a popup that will not close from holding the test for ever.
    for (int popups = 0; popups < 5 && hub().getLayerGray(); ++popups) {
        game.back();
        game.run(1.5);
    }
    game.tapPicture(res::MAILBOX);
    game.run(1.5);
}

/// On the map in an event's window, at a level that has every event, with no promotion in the way.
void onEventMap(harness::Harness& game, std::string_view icon, int level = 16) {
    harness::reachLevel(game, level);
    // Before the map shows, because a promotion that pops up over it would take the tap meant for
    // the event's icon.
    harness::leaveOutPromotions(game);
    hub().showMap();
    game.run(2.6);
    game.tapPicture(icon);
    game.run(2.6);
}

/// Past level 16 the contest asks for a side as soon as the map shows.
void inContest(harness::Harness& game) {
    onEventMap(game, res::VS_DOG_CARD, 18);
    game.tapText(res::text::ok);
    game.run(2.6);
    // ContestGift claims the first milestone with these points alone, so they must be enough to
    // reach it.
    profile().getVSInfo().addTempData(1200);
    game.step(10);
}

void tapAndSettle(harness::Harness& game, const engine::Node& node) {
    game.tap(node);
    game.run(4);
}

/// In the contest, with the points for every milestone and those before `milestone` claimed.
void atContestMilestone(harness::Harness& game, int milestone) {
    inContest(game);
    player::VsInfo& contest = profile().getVSInfo();
    // Comes on top of the 1200 from inContest(), so even the last milestone is reached.
    contest.addTempData(player::VsInfo::getMilestone(player::VsInfo::kMilestones).target);
    game.step(10);
    // Claimed directly in the profile, before the first balances are taken: for milestone 3,
    // milestones 1 and 2 are already counted, and the path itself adds just 1 to the gifts
    // claimed.
    for (int before = 1; before < milestone; ++before) contest.claimMilestone(before);
    game.run(1);
}

/// The cake of that kind, with the materials of its recipe.
void withCakeToMake(harness::Harness& game, player::CakeType type) {
    player::CakeInfo& cake = profile().getCakeInfo();
    // A new cake may be of any kind, so it is drawn again until the wanted one comes. The limit of
    // 100 keeps a kind that never comes from looping for ever.
    for (int draws = 0; cake.getCakeType() != type && draws < 100; ++draws) cake.createCake();
    const player::CakeInfo::Cake& recipe = cake.getCurrentCakeConfig();
    for (int slot = 1; slot <= player::CakeInfo::kSlots; ++slot) {
        const player::CakeInfo::Slot& rate = player::CakeInfo::getExchangeConfig(slot);
        while (cake.getMaterialNumByType(slot) < recipe.recipe.at(slot - 1)) {
            // Materials are not added directly but exchanged for pieces. Pieces are given only
            // when there are too few for one exchange, and the loop goes on until the recipe's
            // count for that slot is reached.
            if (!cake.isCollectionValid(slot)) cake.addCollectionByType(rate.piece, rate.rate);
            cake.exchangeCollection(slot);
        }
    }
    onEventMap(game, res::CAKE_ICON);
}

void makeCake(harness::Harness& game) {
    game.tapText(res::text::cake_make);
    game.waitFor<screens::LayerMakeCake>();
    game.run(1.3);
    game.tapText(res::text::ok);
    game.run(3);
}

/// The other cakes than the first, which CakeMade makes, with their recipes used up and their rewards.
void addCakeRows(std::vector<Row>& all) {
    using enum ToolType;
    using player::CakeType;
    const std::vector<std::pair<CakeType, Balances>> cakes{
        {CakeType::carrot, {{"coins", 1500}, {limitedBoosterOf(forceremove), 1}, {limitedBoosterOf(arrowsetting), 1}}},
        {CakeType::candy, {{"coins", 5000}, {"diamonds", 10}, {boosterOf(forceremove), 1}, {boosterOf(rearrange), 1}}},
    };
    for (const auto& [type, rewards] : cakes) {
        Balances change = rewards;
        const player::CakeInfo::Cake& cake = player::CakeInfo::getCakeConfig(type);
        for (int slot = 1; slot <= player::CakeInfo::kSlots; ++slot) {
            // The recipe is read from the config and counts from 0, while slots count from 1.
            // Making the cake uses up exactly the recipe, so each slot changes by its negative.
            change[fmt::format("cake material {}", slot)] = -cake.recipe.at(slot - 1);
        }
        all.push_back({fmt::format("CakeMade{}", core::toInt(type)),
                       [type](harness::Harness& game) { withCakeToMake(game, type); },
                       makeCake,
                       change,
                       {},
                       {},
                       player::ActivityType::cake});
    }
}

/// The milestones of the contest after the first, each claimed in its turn.
void addContestRows(std::vector<Row>& all) {
    using enum ToolType;
    // The first is ContestGift.
    const std::vector<Balances> milestones{
        {},
        {{"coins", 600}, {limitedBoosterOf(rearrange), 2}},
        {{"coins", 1000}, {"diamonds", 2}},
        {{"coins", 2500}, {boosterOf(forceremove), 3}},
    };
    // Starts at 2, and the empty first entry of the list keeps milestone - 1 as the index for all
    // of them. With a fifth milestone at() would throw until its reward is listed.
    for (int milestone = 2; milestone <= player::VsInfo::kMilestones; ++milestone) {
        Balances change = milestones.at(milestone - 1);
        // Every row expects 1 and not the milestone's number, because the ones before it are
        // claimed in setUp.
        change["contest gifts claimed"] = 1;
        all.push_back({fmt::format("ContestMilestone{}", milestone),
                       [milestone](harness::Harness& game) { atContestMilestone(game, milestone); },
                       [milestone](harness::Harness& game) {
                           // Takes the bar's buttons to be in the order of the milestones, so that
                           // the second one claims milestone 2.
                           const auto bar = harness::findAll<ui::NodeButton>(game.waitFor<screens::MilestoneBar>());
                           tapAndSettle(game, *bar.at(milestone - 1));
                       },
                       change,
                       {},
                       {},
                       player::ActivityType::vs});
    }
}

/// On the cover with the stand-in's box open and an account's name typed in it, of an account that has no copy at the
/// server yet.
void beforeFirstSignIn(harness::Harness& game) {
    // setUp starts where run() has left the game, on the cover, which is where the button to
    // connect is.
    game.tapText(res::text::Connect);
    game.run(1);
    game.type("newcomer");
}

void signIn(harness::Harness& game) {
    game.tapText(res::text::standin_facebook_sign_in);
    game.run(4);
}

/// The first sign-in's gift, while the server has no copy of the account to show that it was paid: the upload made
/// after it goes through, is refused, or meets a server that has no room for it.
void addSignInRows(std::vector<Row>& all) {
    const Balances gift{{"diamonds", player::CloudCopy::kFirstLoginDiamonds}};
    all.push_back({"FirstSignIn", beforeFirstSignIn, signIn, gift});
    using platform::HttpReply;
    // The failed upload must make no difference to the player: both rows expect the same gift as
    // the sign-in that goes through, once and not twice.
    for (const auto& [name, reply] : {std::pair{"Refused", HttpReply::failure(403, "wrong signature")},
                                      std::pair{"Unavailable", HttpReply::failure(503, "busy")}}) {
        // The members are filled in by position: the empty ones are prepare, held and during, and
        // the last is failsOnce. It matches on the endpoint's file name, so only the first
        // savedata.php fails.
        all.push_back({fmt::format("FirstSignInUpload{}", name),
                       beforeFirstSignIn,
                       signIn,
                       gift,
                       {},
                       {},
                       {},
                       std::pair{std::string("savedata.php"), reply}});
    }
}

/// The started offers whose game is installed, which the task list offers to claim.
Balances offersToClaim(harness::Harness& game, harness::SharedServer&) {
    return {{"offers to claim", game.game().player().offerList.getRewardEventCount()}};
}

/// On the map with the task list open, where an offered game that the player started has been installed, and the
/// only reward left to claim is the offer's.
void withOfferInstalled(harness::Harness& game) {
    player::Services& player = game.game().player();
    onMap(game, [&player] { player.offerList.loadDownloadEvent(); });
    // Time for the list of offers to arrive before it is searched.
    game.run(2);
    const auto offers = player.offerList.getGameEvent();
    const auto offer = std::ranges::find(offers, kOfferedPackage, &player::GameOffer::package);
    if (offer == offers.end()) throw harness::Failure("the offer is not listed");
    // The offer has to be started before the game turns up on the phone, since only started offers
    // count towards the reward.
    player.offerList.downloadGame(*offer);
    // Set before onResume(), so that a game which looks at the installed packages on its return
    // finds this one among them.
    isOfferInstalled = true;
    player.onResume();
    // The path taps a button by the word Claim, so every other claimable entry is cleared first;
    // otherwise the tap could land on a different reward. This happens in setUp and does not
    // count.
    for (const player::EventEntry& entry : player::listEvents(player)) {
        if (entry.isClaimable() && entry.type != player::EventEntry::Type::offer) player::claimEvent(player, entry);
    }
    game.run(1);
    hub().addLayerNewBie();
    game.run(1.3);
    game.tapText(res::text::event);
    game.run(1.3);
}

void addEventRows(std::vector<Row>& all) {
    using player::ActivityType;
    all.push_back({"FishDailyPrize",
                   [](harness::Harness& game) {
                       // Exactly the first target is collected, so the prize is due as soon as the
                       // event's map opens.
                       profile().getAdvInfo().addCollect(player::AdventureInfo::getTotalBonusConfig(1).target);
                       onEventMap(game, res::DAILYADVENTURE);
                   },
                   [](harness::Harness& game) {
                       tapAndSettle(game, *harness::find<ui::NodeButton>(game.waitFor<screens::DailyPanel>()));
                   },
                   {{"coins", 500}, {"fish daily prize", 1}},
                   {},
                   {},
                   ActivityType::dungeon});
    all.push_back({"FishChest",
                   [](harness::Harness& game) {
                       profile().getAdvInfo().addCollect(1250);
                       onEventMap(game, res::DAILYADVENTURE);
                   },
                   [](harness::Harness& game) { tapAndSettle(game, game.waitFor<screens::ChestPanel>()); },
                   {{"coins", 1000}, {"fish chest", 1}},
                   {},
                   {},
                   ActivityType::dungeon});
    all.push_back({"ChristmasBell",
                   [](harness::Harness& game) {
                       profile().getChristmasInfo().addTotalNum(600);
                       onEventMap(game, res::CHRISTMASICON);
                   },
                   [](harness::Harness& game) {
                       // The node with tag 11 is the one whose tap pays the first bell.
                       tapAndSettle(game, *harness::findTag(game.waitFor<screens::LayerChristmasDun>(), 11));
                   },
                   {{"coins", 750}, {"bell 1 claimed", 1}},
                   {},
                   {},
                   ActivityType::chrismas});
    all.push_back({"EasterOffer",
                   [](harness::Harness& game) {
                       player::EasterInfo& eggs = profile().getEasterInfo();
                       // The eggs are the exact price of the first offer, 270 by the expected
                       // change, so that the purchase brings them back to where they were before.
                       // The button tapped below is the first one in the stall.
                       eggs.addEgg(eggs.getRedeemInfo().front().item().price);
                       onEventMap(game, res::EASTER_ICON, 33);
                   },
                   [](harness::Harness& game) {
                       tapAndSettle(game,
                                    *harness::findAll<ui::NodeButton>(*game.findPicture(res::EASTER_STALL)).at(0));
                   },
                   {{bagOf(ToolType::energy5), 5}, {"eggs", -270}},
                   {},
                   {},
                   ActivityType::easterDay});
    all.push_back({"CakeMade",
                   [](harness::Harness& game) { withCakeToMake(game, profile().getCakeInfo().getCakeType()); },
                   [](harness::Harness& game) {
                       game.tapText(res::text::cake_make);
                       game.waitFor<screens::LayerMakeCake>();
                       game.run(1.3);
                       game.tapText(res::text::ok);
                       game.run(3);
                   },
                   {{"coins", 500},
                    {limitedBoosterOf(ToolType::arrowsetting), 1},
                    {limitedBoosterOf(ToolType::rearrange), 1},
                    {"cake material 1", -5},
                    {"cake material 2", -5},
                    {"cake material 3", -5},
                    {"cake material 4", -3},
                    {"cake material 5", -10}},
                   {},
                   {},
                   ActivityType::cake});
    all.push_back({"CopyCompletionGift",
                   [](harness::Harness& game) {
                       player::CopyInfo& copy = profile().getCopyInfo();
                       // Every step is won, which makes the completion gift due; it then opens by
                       // itself once the event's map is entered, so no tap is needed before the
                       // wait.
                       for (int step = 1; step <= player::CopyInfo::kSteps; ++step) copy.winStep(1000);
                       copy.stopMoveToNext();
                       onEventMap(game, res::CASTLE_EXPLORE);
                       game.waitFor<screens::LayerGift>();
                       game.run(1.3);
                   },
                   [](harness::Harness& game) {
                       game.tapText(res::text::Claim);
                       game.run(4);
                   },
                   {{"diamonds", 20},
                    {boosterOf(ToolType::rearrange), 1},
                    {boosterOf(ToolType::forceremove), 1},
                    {"copy gift claimed", 1}},
                   {},
                   {},
                   ActivityType::levelcopy});
    // Ranked second in the window that has ended.
    all.push_back({"CopyRankGift",
                   [](harness::Harness& game) {
                       // Puts the rank straight into the profile, and the next line saves it at
                       // once, so that it is settled before the path begins.
                       profile().getCopyInfo().initWithInfo(core::JsonReader::parse(R"({"_rankState": 2})"));
                       ui::services().player.saveRequest.saveData();
                       onMap(game, [&game] {
                           // The map may already have opened the gift for the rank that is due. A
                           // second one on top would leave a popup behind after the claim.
                           if (!game.find<screens::LayerGift>()) hub().addLayerGift(3);
                       });
                       game.waitFor<screens::LayerGift>();
                   },
                   [](harness::Harness& game) {
                       game.tapText(res::text::Claim);
                       game.run(4);
                   },
                   {{"coins", 8000}, {bagOf(ToolType::energy5), 8}, {"copy rank gift due", -1}},
                   [](harness::Harness&, harness::SharedServer& server) {
                       // Goes into the window and then past its end, which is why this row has a
                       // prepare and no `during`.
                       server.skipTo(player::ActivityType::levelcopy);
                       server.skipPast(player::ActivityType::levelcopy);
                   }});
    // The contest has ended with the player's side ahead, and the result view has shown it.
    all.push_back({"ContestWon",
                   [](harness::Harness& game) {
                       inContest(game);
                       game.back();
                       game.run(2);
                       // Two weeks forward takes the clock beyond the contest's end, so its result
                       // is due when the balances are first read, and the claim turns that 1 into
                       // 0.
                       game.clock().advance(2.0 * static_cast<double>(core::kWeek));
                       game.run(2);
                       hub().addLayerVSCompete(true);
                       game.run(4);
                       game.tapPicture(res::VS_BOX);
                       game.waitFor<screens::LayerVsClaim>();
                       game.run(1.3);
                   },
                   [](harness::Harness& game) {
                       game.tapText(res::text::Claim);
                       game.run(4);
                   },
                   {{"diamonds", 50},
                    {limitedBoosterOf(ToolType::forceremove), 3},
                    {limitedBoosterOf(ToolType::rearrange), 3},
                    {"coins", 5000},
                    {"contest result due", -1}},
                   {},
                   {},
                   ActivityType::vs});
    all.push_back({"ContestGift",
                   inContest,
                   [](harness::Harness& game) {
                       tapAndSettle(game,
                                    *harness::findAll<ui::NodeButton>(game.waitFor<screens::MilestoneBar>()).at(0));
                   },
                   {{"coins", 200}, {"contest gifts claimed", 1}},
                   {},
                   {},
                   ActivityType::vs});
}

// gtest calls this while it registers the tests, before any of them runs. No game exists then, so
// only config may be read here directly; whatever touches the profile or the hub belongs inside
// the lambdas.
std::vector<Row> rows() {
    std::vector<Row> all{
        {"LevelWon",
         inEasyLevel,
         [](harness::Harness& game) {
             playtest::LevelDriver(game).playToEnd();
             closeResult(game);
         },
         {{"coins", 300},
          {"energy", 5},
          {"level 20 stars", 3},
          {"level 20 has a score", 1},
          {"level 21 open", 1},
          {"current level", 1}}},
        {"LevelStarted",
         atLevelStart,
         [](harness::Harness& game) {
             // The energy is paid by starting the level from its popup. The rows that open a level
             // through the driver skip this step, so this row alone expects the cost of 5.
             game.tapText(res::text::play);
             playtest::LevelDriver(game).begin();
         },
         {{"energy", -5}}},
        {"LevelLost",
         inLevelThatIsLost,
         [](harness::Harness& game) {
             playtest::LevelDriver(game).playToEnd();
             // A lost level first offers more moves. Going back declines the offer, and only then
             // does the result appear.
             game.waitFor<screens::LayerEndBuy>(60);
             game.run(1.3);
             game.back();
             closeResult(game);
         },
         {}},
    };
    // The price and the win are expected as one change: a restart that has lost the 50 diamonds
    // must also have the stars, the coins and the next level.
    all.push_back({"SkipBought",
                   [](harness::Harness& game) {
                       inLevelThatIsLost(game);
                       setDiamonds(60);
                       playtest::LevelDriver(game).playToEnd();
                       game.waitFor<screens::LayerEndBuy>(60);
                       game.run(1.3);
                   },
                   [](harness::Harness& game) {
                       game.tapText(res::text::endbuy_skip);
                       closeResult(game);
                   },
                   {{"diamonds", -50},
                    {"coins", 300},
                    {"energy", 5},
                    {"level 20 stars", 3},
                    {"level 20 has a score", 1},
                    {"level 21 open", 1},
                    {"current level", 1}}});
    // Each name is the start of a test's name, and each price is what the popup asks in diamonds
    // for three of that booster.
    for (const auto& [booster, name, price] :
         {std::tuple{ToolType::rearrange, "Rearrange", 40}, std::tuple{ToolType::forceremove, "Shovel", 50},
          std::tuple{ToolType::arrowsetting, "Arrow", 50}}) {
        all.push_back({fmt::format("{}BoughtInALevel", name),
                       [booster](harness::Harness& game) { buyInLevel(game, booster); },
                       tapBuy,
                       {{"diamonds", -price}, {boosterOf(booster), 3}}});
    }
    addStoreRows(all);
    addEventRows(all);
    addCakeRows(all);
    addContestRows(all);
    addSignInRows(all);
    // What the bags gain the server loses. Counting both sides catches a life that was taken from
    // the server and never arrived, as well as one that arrived and can be taken again.
    const Balances allLives{{bagOf(ToolType::energy1), kFriends}, {"lives at the server", -kFriends}};
    all.push_back({"InboxAcceptAll", openInbox,
                   [](harness::Harness& game) {
                       game.tapText(res::text::accept_all);
                       game.run(3);
                   },
                   allLives, sendLives, livesAtTheServer});
    // All three lives are waiting and one is accepted, so the other two must still be at the
    // server after any restart.
    all.push_back({"InboxOneEntry",
                   openInbox,
                   [](harness::Harness& game) {
                       game.tapText(res::text::mail_accept);
                       game.run(3);
                   },
                   {{bagOf(ToolType::energy1), 1}, {"lives at the server", -1}},
                   sendLives,
                   livesAtTheServer});
    all.push_back({"CalendarPassBought",
                   [](harness::Harness& game) {
                       playtest::announcePacks(game, {player::FestivalType::calendar});
                       onMap(game, [] { hub().addLayerCalendar(); });
                   },
                   [](harness::Harness& game) { buyFor(game, player::calendarConfig.cost); },
                   {{"calendar bought", 1}, {"unlimited energy", 1}}});
    all.push_back({"CalendarDayClaimed",
                   [](harness::Harness& game) {
                       playtest::announcePacks(game, {player::FestivalType::calendar});
                       // The pass is bought in the profile before the path, so that the claim of
                       // the day is all that is measured.
                       profile().getCalendarInfo().setBuy();
                       onMap(game, [] { hub().addLayerCalendar(); });
                   },
                   [](harness::Harness& game) {
                       game.tapText(res::text::Claim);
                       game.run(3);
                   },
                   {{"diamonds", 25}, {"calendar day 1 claimed", 1}}});
    all.push_back({"SignIn",
                   [](harness::Harness& game) { onMap(game, [] { hub().addLayerSignIn(); }); },
                   [](harness::Harness& game) {
                       game.tapText(res::text::Claim);
                       game.run(3);
                   },
                   {{bagOf(ToolType::energy5), 1}, {"signed in today", 1}}});
    all.push_back({"EnergyBagBought",
                   [](harness::Harness& game) {
                       setDiamonds(100);
                       onMap(game, [] { hub().addLayerEnergy(); });
                       game.tapPicture(res::ENERGY30);
                       game.run(1.3);
                   },
                   [](harness::Harness& game) {
                       game.tapText(res::text::buy);
                       game.run(3);
                   },
                   {{"diamonds", -25}, {bagOf(ToolType::energy30), 1}}});
    all.push_back({"Wheel",
                   [](harness::Harness& game) {
                       onMap(game, [] { hub().addLayerSpin(false); });
                       game.run(3);  // For the video.
                   },
                   [](harness::Harness& game) {
                       game.tapText(res::text::spin);
                       // Long enough for the wheel to stop and the prize to be paid. The row names
                       // one exact prize, so the spin has to end the same way on every run.
                       game.run(20);
                   },
                   {{"diamonds", 1}}});
    all.push_back({"TaskClaimed",
                   [](harness::Harness& game) {
                       harness::reachLevel(game, 10);
                       onMap(game, [] { hub().addLayerNewBie(); });
                   },
                   [](harness::Harness& game) {
                       game.tapText(res::text::Claim);
                       game.run(4);
                   },
                   {{"coins", 500}}});
    all.push_back({"EventListGift",
                   [](harness::Harness& game) {
                       onMap(game, [] {
                           ui::services().player.offerList.loadDownloadEvent();
                           hub().addLayerNewBie();
                       });
                       game.tapText(res::text::event);
                       game.run(1.3);
                   },
                   [](harness::Harness& game) {
                       game.tapText(res::text::Claim);
                       game.run(4);
                   },
                   {{bagOf(ToolType::energy1), 5}, {"server tasks to claim", -1}},
                   {},
                   [](harness::Harness& game, harness::SharedServer&) {
                       // Read from the game and not from the server. The claim turns one due task
                       // into none left to claim, and that mark has to move together with the five
                       // bags.
                       const int due = game.game().player().userData.serverEvents.getCompleteEventCount();
                       return Balances{{"server tasks to claim", due}};
                   }});
    // The offer stays installed for the restarts, so a game killed before the claim still finds it
    // claimable, and one killed after it must not.
    all.push_back({"OfferListReward",
                   withOfferInstalled,
                   [](harness::Harness& game) {
                       game.tapText(res::text::Claim);
                       game.run(4);
                   },
                   {{"diamonds", 10}, {"offers to claim", -1}},
                   {},
                   offersToClaim});
    all.push_back({"GiftCode",
                   [](harness::Harness& game) {
                       onMap(game, [] { hub().addLayerCode(); });
                       game.tap(*game.find<engine::TextBox>());
                       game.type("welcome");
                   },
                   [](harness::Harness& game) {
                       game.tapText(res::text::ok);
                       game.run(4);
                   },
                   {{"diamonds", 20}, {"coins", 2000}},
                   {},
                   [](harness::Harness& game, harness::SharedServer& server) {
                       const auto answer = core::JsonReader::parse(
                           server.post("giftcode.php", {{"giftcode", "welcome"}, {"userid", myId(game)}}));
                       return Balances{{"welcome still gives", answer["items"].exists() ? 1 : 0}};
                   }});
    all.push_back({"PageGatePaid",
                   [](harness::Harness& game) {
                       // Leaves the player at the gate after the second page with its levels done,
                       // so the paid way and the helped way start from the same place and open the
                       // same level 31.
                       harness::reachGate(game, 2, 29);
                       setDiamonds(100);
                       showGate(game);
                   },
                   [](harness::Harness& game) {
                       game.tapText(res::text::unlock_pass);
                       game.run(4);
                   },
                   {{"diamonds", -25}, {"current level", 1}, {"at a gate", -1}, {"level 31 open", 1}}});
    // The friends' help pays instead of diamonds. It has to be gone from the server exactly when
    // the gate is open, and any other mix after a restart fails.
    all.push_back(
        {"PageGateHelped",
         [](harness::Harness& game) {
             harness::reachGate(game, 2, 29);
             showGate(game);
         },
         [](harness::Harness& game) {
             game.tapText(res::text::unlock_open);
             game.run(4);
         },
         {{"current level", 1}, {"at a gate", -1}, {"level 31 open", 1}, {"gate help at the server", -kFriends}},
         sendGateHelp,
         gateHelpAtTheServer});
    return all;
}

// gtest finds this through the type's namespace and prints the row's name in its messages, where
// it would otherwise dump the bytes of the struct.
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

class KillSweep : public testing::TestWithParam<Row> {};

// The sweep reports through EXPECT and ADD_FAILURE and goes on afterwards, so a single run of a
// row lists every kill point that fails.
TEST_P(KillSweep, ARestartAfterAKillAnywhereHasNoneOrAllOfTheReward) {
    Sweep(GetParam()).run();
}

INSTANTIATE_TEST_SUITE_P(Paths, KillSweep, testing::ValuesIn(rows()),
                         [](const testing::TestParamInfo<Row>& row) { return row.param.name; });

}  // namespace
}  // namespace app
