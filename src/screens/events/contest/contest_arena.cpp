/*
 * Animates two bottles towards the latest totals. fillTo sets the target and starts the clock, and
 * update pours both by the same percent per frame until neither rises, which stops the clock.
 */
#include "screens/events/contest/contest_arena.h"

#include "res/contest.h"
#include "screens/events/contest/pro_bar_sprite.h"
#include "screens/events/contest/team_look.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace ui;
using player::Team;

constexpr float kBottleX = 158;
constexpr float kBottleY = -24;
constexpr float kWinMarkY = 132;

/// The percent of a bottle that has been poured after so long.
double getIncDiff(double seconds) {
    // This gives 20 after one second, 80 after two and 100 after about 2.24.
    return 20 * seconds * seconds;
}

}  // namespace

ContestArena::ContestArena() : Sprite(res::VS_ARENA), _cats(createTeam(Team::cat)), _dogs(createTeam(Team::dog)) {
    addPicture(*this, {0, 58}, res::VS_VERSUS);
    scheduleUpdate();
}

ProBarSprite& ContestArena::createTeam(Team team) {
    return placeAt(add<ProBarSprite>(team), {lookOf(team).side * kBottleX, kBottleY});
}

void ContestArena::fillTo(player::TeamTotals totals) {
    _totals = totals;
    // New totals during a rise change the target only, so the pouring does not fall back to its
    // slow start.
    if (!_fillSeconds) _fillSeconds = 0;
}

void ContestArena::addWinInfo(Team winner) {
    if (!_winMark) _winMark = &addPicture(*this, {}, res::VS_WIN);
    placeAt(*_winMark, {lookOf(winner).side * kBottleX, kWinMarkY}).run(actionModel::getBumpAction());
}

void ContestArena::update(float seconds) {
    if (!_fillSeconds) return;
    // The frame's share is the difference of two readings: from 1 to 1.5 seconds it is 45 - 20 =
    // 25.
    const double percent = getIncDiff(*_fillSeconds + seconds) - getIncDiff(*_fillSeconds);
    *_fillSeconds += seconds;
    // Both results are taken before they are tested, or a short-circuit could leave one bottle
    // standing.
    const bool catsRise = _cats.riseTowards(_totals.catNum, percent);
    const bool dogsRise = _dogs.riseTowards(_totals.dogNum, percent);
    if (!catsRise && !dogsRise) _fillSeconds.reset();
}

}  // namespace screens
