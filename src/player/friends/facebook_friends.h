#pragma once

#include "core/lifetime.h"
#include "player/context.h"
#include "player/friends/card.h"
#include "player/platform.h"

namespace player {

/// The Facebook friends of the account that is logged in: their names, their pictures and, once the game server has
/// told, their game ids.
class FacebookFriends {
public:
    /// The picture cache, in the writable folder. A file is named by the digest of its URL.
    static constexpr std::string_view FACEBOOK_PIC_ROOT = ".facebook/";

    FacebookFriends(const Platform& platform, const Context& context, Identity& identity)
        : _platform(platform), _context(context), _identity(identity) {}

    const Cards& getFriendDatas() const { return _friendDatas; }
    /// Replaces them with the phone's list.
    void setFriendDatas(const core::JsonReader& list);
    void clear() { _friendDatas.clear(); }

    /// The card of the Facebook friend who plays under that id, or else a new one.
    Card getPlayerInfoByUserId(const std::string& gameId) const;
    /// Gives a card the Facebook id, name and picture of its player, if that is a Facebook friend or the player.
    void recheckFBData(PlayerInfo& card) const;

    /// Downloads the friends' pictures and the player's own anew. The avatars hear of each that arrives.
    void loadFacebookPics();
    /// Has the game server make game friends of those who play, and takes their game ids.
    void importFacebookFriend();

private:
    void loadPicture(PlayerInfo& card);

    const Platform& _platform;
    const Context& _context;
    Identity& _identity;
    Cards _friendDatas;
    core::Lifetime _lifetime;
};

}  // namespace player
