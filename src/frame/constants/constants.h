#pragma once

#include "core/clock.h"

namespace frame {

/// The friends of the same player are loaded again only after more than this time.
inline constexpr core::Seconds loadFriendInfoInterval = 600;

/// The kind of an inbox message. The numbers are stored.
enum class MessageType {
    askForLife = 1,
    sendLife = 2,
    acceptFriend = 3,
    giveLife = 4,
    acceptGift = 5,
    addFriend = 6,
    sendUnlock = 7,
};

/// The reward kind of a daily sign-in gift.
enum class GiftType {
    COIN = 1,
    DIAMOND = 2,
    REARRANGE = 3,
    ARROWSETTING = 4,
    SPECIALCREATING = 5,
    FORCEREMOVE = 6,
    MOADD5 = 7,
    ENERGY = 8,
};

}  // namespace frame
