/*
 * Plays the whole game at random and checks it as it goes. `run` repeats bursts of actions; after
 * each burst it waits for the game to recover and sometimes lets a sensible player make progress.
 * `act` draws one habit by weight, and most habits find their target through `aim`. Actions are
 * journalled through `note`, which also keeps the tick count that ends the run. All choices come
 * from seeded generators, so that a run can be repeated.
 */
#include "monkey/monkey.h"

#include <fmt/core.h>

#include <array>

#include "app/my_app.h"
#include "engine/events/input.h"
#include "engine/runtime/director.h"
#include "engine/scene/sprite.h"
#include "frame/host.h"
#include "monkey/health.h"
#include "playtest/sight.h"
#include "playtest/standing.h"
#include "res/social.h"
#include "ui/kit/text.h"

namespace monkey {
namespace {

using engine::Node;
using engine::Vec2;

constexpr int kLongestBurst = 80;
constexpr double kHandOverShare = 0.08;
constexpr double kDrawnShare = 0.2;
/// In ticks. The short ones land in the middle of animations.
constexpr std::array kPauses{0, 0, 1, 3, 8, 13, 15, 20, 30, 30, 45, 90};
constexpr std::array<core::Seconds, 7> kTimeSpans{
    1, 30, 10 * core::kMinute, core::kHour, 3 * core::kHour, core::kDay, 8 * core::kDay};
constexpr std::array kWords{"welcome", "toolshed",   "haystack", "friend1", "Ann",
                            "さくら",  "%s{}&=\"\\", " ",        "0",       "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};
constexpr int kLongestAccountName = 20;
// `pinch` can come up while `holdAndAct` holds its finger down, so the two need different finger
// numbers.
constexpr int kSecondFinger = 1;
constexpr int kThirdFinger = 2;

std::string spell(Vec2 place) {
    return fmt::format("({:.0f}, {:.0f})", place.x, place.y);
}

}  // namespace

// The weather reports through `note` as well, so its lines carry the tick and the screen like the
// monkey's own.
Monkey::Monkey(Start& start, std::uint64_t seed, Journal journal)
    : _game(*start.game),
      _random(seed),
      _journal(std::move(journal)),
      _weather(_game, start.server, _random.next(), [this](std::string_view line) { note(line); }) {}

// The limit is tested only between bursts, so a run ends somewhat past it.
void Monkey::run(std::int64_t ticks) {
    while (_ticks < ticks) {
        burst();
        note("hands off");
        checkRecovers(_game);
        _weather.checkStamps();
        _game.http().clearRequests();
        if (_random.unit() >= kHandOverShare) continue;
        note("a sensible player takes over");
        _weather.endDelay();
        // The count of moves is captured before play starts, so this goes on until the player has
        // made at least one more.
        _player.playUntil([this, moves = _player.movesMade()] { return _player.movesMade() > moves; });
    }
    // The run ends with a restart, so even one without a restart by chance has its save checked.
    restart();
    _weather.checkStamps();
    _weather.checkAfterForgeries();
}

void Monkey::burst() {
    for (int left = _random.between(1, kLongestBurst); left > 0; --left) {
        act();
        pause();
        // Draws only now and then; the checks below run after every action.
        if (_random.unit() < kDrawnShare) _game.director().draw();
        playtest::checkBalances(_game);
        checkBoard();
        _weather.checkAfterForgeries();
        // A request to quit is met with a new launch, and the burst goes on in it.
        if (_game.host().launch.quitRequested) restart();
    }
}

// An action may lead to others: `holdAndAct` calls this again, and several habits fall back on
// `tap` when they have nothing to work on.
void Monkey::act() {
    struct Habit {
        int weight;
        void (Monkey::*perform)();
    };
    static constexpr std::array<Habit, 15> kHabits{{
        {360, &Monkey::tap},
        {50, &Monkey::hammer},
        {50, &Monkey::drag},
        {30, &Monkey::holdAndAct},
        {10, &Monkey::pinch},
        {20, &Monkey::wheel},
        {30, &Monkey::type},
        {50, &Monkey::back},
        {250, &Monkey::swapOrTap},
        {2, &Monkey::playSensibly},
        {10, &Monkey::leaveAndReturn},
        {4, &Monkey::jumpClock},
        {1, &Monkey::restart},
        {15, &Monkey::changeWeather},
        {30, &Monkey::signIn},
    }};
    // Summed at compile time, so a changed weight needs no second edit. The array's size does have
    // to match the number of habits.
    static constexpr int kTotal = [] {
        int total = 0;
        for (const Habit& habit : kHabits) total += habit.weight;
        return total;
    }();
    // The weights add up to 912. A draw of 400 leaves 40 after `tap` and -10 after `hammer`, so it
    // hammers; draws 361 to 410 do. Starting at 1 gives each habit exactly its weight.
    int draw = _random.between(1, kTotal);
    for (const Habit& habit : kHabits) {
        draw -= habit.weight;
        if (draw <= 0) return (this->*habit.perform)();
    }
}

void Monkey::pause() {
    _game.step(_random.pick(kPauses));
}

/// Each launch has a director of its own, which counts from 0.
void Monkey::countTicks() {
    const std::int64_t before = std::exchange(_directorTicks, _game.director().tickCount());
    // From 500 to 530 adds 30. From 500 to 20 means a new director, and all 20 count.
    _ticks += _directorTicks - (_directorTicks >= before ? before : 0);
}

// Habits call this before they act, so the journal's last line names the action under way when
// something broke. It is also where `_ticks` moves on, and the loop in `run` would not end without
// it.
void Monkey::note(std::string_view action) {
    countTicks();
    const Node* popup = playtest::frontPopup(_game);
    _journal(fmt::format("{:>8} {:<20} {}", _ticks, playtest::classOf(popup ? *popup : _game.scene()), action));
}

Vec2 Monkey::anywhere() {
    return _game.director().visibleSize().at({_random.real(0, 1), _random.real(0, 1)});
}

// Prefers the popup in front, then controls, then pictures. Where there are both controls and
// pictures, a quarter of the aims pass over the controls and a fifth of those go anywhere, about
// one in twenty.
Vec2 Monkey::aim() {
    Node* popup = playtest::frontPopup(_game);
    Node& within = popup && _random.unit() < 0.9 ? *popup : _game.scene();
    if (const auto controls = playtest::controlsIn(within); !controls.empty() && _random.unit() < 0.75) {
        return pickCuriously(controls, within);
    }
    const auto pictures = harness::findAll<engine::Sprite>(within, &Node::isShown);
    // Emptiness is tested first, as there would be nothing to pick from.
    return pictures.empty() || _random.unit() < 0.2 ? anywhere() : _random.pick(pictures)->worldBox().center();
}

Vec2 Monkey::pickCuriously(const std::vector<Node*>& controls, const Node& screen) {
    // Returns a reference into the map so that the count can be raised through it; a control not
    // met before starts at 0. The key is the screen's class and the control's position, so it
    // outlives the nodes themselves.
    const auto visitsTo = [&](const Node* control) -> int& {
        return _visits[playtest::classOf(screen) + spell(control->position())];
    };
    const auto isFresher = [&](const Node* a, const Node* b) { return visitsTo(a) < visitsTo(b); };
    // The least visited of three random picks: it leans towards new controls without shutting out
    // familiar ones.
    const Node* control = std::min({_random.pick(controls), _random.pick(controls), _random.pick(controls)}, isFresher);
    ++visitsTo(control);
    return control->worldBox().center();
}

void Monkey::tap() {
    const Vec2 place = aim();
    note("tap " + spell(place));
    _game.tap(place);
}

void Monkey::hammer() {
    const Vec2 place = aim();
    const int gap = _random.between(0, 16);
    note(fmt::format("tap {} thrice, {} ticks apart", spell(place), gap));
    for (int taps = 0; taps < 3; ++taps) {
        _game.input().tap(place);
        _game.step(gap);
    }
}

void Monkey::drag() {
    const Vec2 from = aim();
    const Vec2 to = anywhere();
    note(fmt::format("drag {} to {}", spell(from), spell(to)));
    _game.drag(from, to, _random.real(0, 0.4F));
}

void Monkey::holdAndAct() {
    // `act` below may draw this habit again. The flag makes the inner call do nothing, so the
    // second finger is never pressed twice.
    if (std::exchange(_isHolding, true)) return;
    const Vec2 place = aim();
    note("hold " + spell(place));
    _game.input().touchDown(place, kSecondFinger);
    act();
    pause();
    note("let go");
    // Lets go where it pressed, even if the action in between has changed the screen.
    _game.input().touchUp(place, kSecondFinger);
    _isHolding = false;
}

void Monkey::pinch() {
    const Vec2 place = anywhere();
    note("pinch about " + spell(place));
    _game.input().touchDown(place, kThirdFinger);
    drag();
    _game.input().touchUp(place, kThirdFinger);
}

void Monkey::wheel() {
    const Vec2 place = aim();
    const int notches = _random.between(-8, 8);
    note(fmt::format("wheel {} at {}", notches, spell(place)));
    _game.input().wheel(place, static_cast<float>(notches));
}

void Monkey::type() {
    if (!_game.input().wantsTyping()) return tap();
    const char* word = _random.pick(kWords);
    // The first factor is 0 half the time, so every other word is added to what the field already
    // holds.
    const int erased = _random.between(0, 1) * _random.between(1, 20);
    note(fmt::format("erase {}, type '{}'", erased, word));
    for (int key = 0; key < erased; ++key) _game.input().type({engine::Typing::Kind::backspace});
    _game.type(word);
    if (_random.between(0, 1)) _game.input().type({engine::Typing::Kind::enter});
}

void Monkey::back() {
    note("back");
    _game.back();
}

void Monkey::swapOrTap() {
    const board::GameModel* level = playtest::boardInView();
    // A popup covers the board, so it gets the tap instead.
    if (!level || playtest::frontPopup(_game)) return tap();
    note(fmt::format("swap in level {}", level->getLevel()));
    // Outside the player's turn the line is noted but no move is made.
    if (level->getPhase() == board::Phase::playersTurn) _driver.botMove();
}

/// Often stops as a level ends, so that the monkey meets offers, results and the way back to the map.
void Monkey::playSensibly() {
    note("play sensibly");
    for (int glances = _random.between(1, 80); glances > 0; --glances) {
        _player.glance();
        if (const auto* level = boardview::runningModel(); level && level->isGameOver() && _random.unit() < 0.5) return;
    }
}

void Monkey::leaveAndReturn() {
    // The shorter of two picks, so long absences are rare: 8 days come up once in 49 times, 1
    // second 13 times in 49.
    const core::Seconds time = std::min(_random.pick(kTimeSpans), _random.pick(kTimeSpans));
    note(fmt::format("stay away for {} s", time));
    _game.enterBackground();
    const auto comeBack = [this, time] { _game.stayAway(time); };
    // Only an absence longer than `kReloadAfter` is wrapped in the check that the save survives.
    time > app::MyApp::kReloadAfter ? playtest::checkSaveSurvives(_game, comeBack) : comeBack();
}

// Now and then the device moves to another zone instead, in quarters of an hour from 12 hours behind UTC to 14 ahead,
// as far as devices go.
void Monkey::jumpClock() {
    constexpr double kZoneMoveChance = 0.25;
    constexpr core::Seconds kQuarter = 15 * core::kMinute;
    if (_random.unit() < kZoneMoveChance) {
        // In quarters of an hour: -48 here and 56 below. Drawing whole quarters keeps every zone
        // on a quarter.
        constexpr int kWestmost = -12 * core::kHour / kQuarter;
        constexpr int kEastmost = 14 * core::kHour / kQuarter;
        const core::Seconds zone = _random.between(kWestmost, kEastmost) * kQuarter;
        note(fmt::format("the device moves to the zone {} s ahead of UTC", zone));
        _game.clock().setZone(zone);
        return;
    }
    // One jump in four goes backwards.
    const core::Seconds jump = _random.pick(kTimeSpans) * (_random.unit() < 0.25 ? -1 : 1);
    note(fmt::format("the clock jumps by {} s", jump));
    _game.clock().setNow(_game.clock().now() + jump);
}

void Monkey::restart() {
    note("restart");
    // The restart is passed in as a function so that the check can look at the save on both sides
    // of it.
    playtest::checkSaveSurvives(_game, [this] { _game.restart(); });
}

/// As a player who presses a connect button, where one is in view, and signs in at once.
void Monkey::signIn() {
    Node* popup = playtest::frontPopup(_game);
    Node& within = popup ? *popup : _game.scene();
    const engine::Label* button = harness::findLabel(within, ui::text(res::text::Connect));
    // The second caption is tried only if the first is not in view.
    if (!button) button = harness::findLabel(within, ui::text(res::text::leader_connect));
    if (!button) return tap();
    note("sign in");
    _game.tap(*button);
    _game.run(1);  // The box comes in.
    // The tap need not have opened the box; without it there is nothing to fill in.
    if (!_game.findText(res::text::standin_facebook_sign_in)) return;
    // Empties the field first, or the account's name would be added to what is there.
    for (int key = 0; key < kLongestAccountName; ++key) _game.input().type({engine::Typing::Kind::backspace});
    _game.type(Start::kAccount);
    _game.tapText(res::text::standin_facebook_sign_in);
}

void Monkey::changeWeather() {
    // `change` runs while the line is being put together, so whatever the weather notes on the way
    // comes before it.
    note(fmt::format("the server is {}", _weather.change()));
}

}  // namespace monkey
