#pragma once

#include <cstddef>

namespace core {

/// The largest body of a request that the game server takes. The largest that a game sends is its cloud copy, which
/// carries the whole profile: so no profile that a game keeps is larger.
inline constexpr std::size_t kLargestRequest = 1 << 20;

// The most rows of each list that the game server sends. The game takes no more from any server, so that one that
// sends more can neither hold it up nor make it send requests that the server refuses.

/// Friends, of whom a player can have no more than the largest friend limit that the server can be set to. A game
/// names all its friends and itself in one list, which must fit a request.
inline constexpr int kMostFriends = 999;
/// Applications to be a friend.
inline constexpr int kMostApplicants = 100;
/// Strangers suggested as friends. The game shows seven, and offers another set only if there is an eighth.
inline constexpr int kMostStrangers = 8;
/// The best players of a copy challenge.
inline constexpr int kMostLeaders = 50;

/// The longest name of a player that the server stores.
inline constexpr std::size_t kLongestName = 256;
/// The longest text that the server writes from its settings or from the request, such as a note's words, an offer's
/// name or its own address. The server refuses settings with a longer one, and a request that names a longer host.
inline constexpr std::size_t kLongestServedText = 256;

/// The answers that a game can owe the server at once: a life taken, a life given and help with a gate for each friend,
/// and a refusal for each application.
inline constexpr int kMostOwedAnswers = 3 * kMostFriends + kMostApplicants;

/// The highest level in a score record, which holds a best score for each level up to its `curLevel`: the gate after
/// the last of the map's 510 levels leaves the level behind it there.
inline constexpr int kLastScoredLevel = 511;

/// Entries of each list of the server's calendar: the timed events, the packs and the tasks. Each entry has at most one
/// window open at a time, and only open windows are listed.
inline constexpr int kMostCalendarEntries = 100;
/// Patches in one answer of the update server. A longer chain comes in parts, since the next question starts from the
/// version that the last patch of this part brings.
inline constexpr int kMostPatches = 100;
/// Items of a gift code's gift: one of each kind that a gift can hold.
inline constexpr int kMostGiftItems = 11;

// The most entries of the other lists that the servers' settings hold. Their settings set no count of their own, so
// these are what a game takes, and what it keeps of them.

/// Other games offered for installing, and so the offers that a player can have started.
inline constexpr int kMostOffers = 100;
/// Notifications announced at once, each of which the game schedules.
inline constexpr int kMostNotes = 100;
/// Gift codes offered at once. A game keeps as many of the codes that it has redeemed, the latest ones.
inline constexpr int kMostGiftCodes = 1000;
/// Players of one installation whose started and claimed offers are kept: the one signed in and three others, since
/// each account signed in to has an id of its own.
inline constexpr int kMostOfferPlayers = 4;

}  // namespace core
