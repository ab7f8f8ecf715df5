#pragma once

#include <string>
#include <string_view>

#include "core/clock.h"
#include "harness/harness.h"

namespace player {
class PlayerInfo;
}

/// Ways to put a game on the map in some state, without playing up to it.
namespace harness {

/// Gives the profile the records of a player whose current level is this one, with one to three stars on each before.
void reachLevel(Harness& game, int level);
/// The player has won the last level of the page, has that many stars in all, and waits at its gate.
void reachGate(Harness& game, int page, int stars);
player::PlayerInfo& addFriend(Harness& game, const std::string& name, int level);
/// Opens the window of every timed event but Easter, and of every pack, for this long.
void announceEverything(Harness& game, core::Seconds duration);

/// Runs until the cover offers Play, and then until its buttons have come in; throws if it never does.
void waitForCover(Harness& game);
/// Waits for the cover, then signs in to the stand-in's account of that name through its box, running `settle` seconds
/// after asking for the box and again after signing in.
void signInFromCover(Harness& game, std::string_view account, double settle = 1);
/// From now on the hub opens only the map's own screens, so that no promotion gets in the way.
void keepMapScreensOnly(Harness& game);
/// From now on the map shows none of the popups that it opens by itself: the sign-in, the wheel, videos, notices,
/// packs, the calendar, posters and the rating.
void leaveOutPromotions(Harness& game);
/// Shows the map at the current level at once, as on the way back from it, drawing each frame until it takes over.
void showMap(Harness& game);

}  // namespace harness
