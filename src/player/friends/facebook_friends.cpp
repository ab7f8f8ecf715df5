/*
 * Keeps one card for each Facebook friend and fills it in stages: names and picture URLs from the
 * phone, picture paths when downloads start, game ids when the server answers the import. Until
 * that import, looking up a friend by game id finds nothing.
 */
#include "player/friends/facebook_friends.h"

#include "core/codecs.h"
#include "core/server_limits.h"
#include "core/text.h"
#include "frame/constants/event_names.h"
#include "frame/network/command_manager.h"
#include "platform/files/file_util.h"
#include "player/live/game_server.h"
#include "player/presenter.h"
#include "player/profile/identity.h"
#include "player/save/archive.h"

namespace player {

namespace {

/// A friend whom Facebook names by an id that the game server takes, since the game sends it on to find the friend.
std::optional<core::JsonReader> namedFriend(const core::JsonReader& record) {
    return readId(record["friendId"]) ? std::optional(record) : std::nullopt;
}

}  // namespace

void FacebookFriends::setFriendDatas(const core::JsonReader& list) {
    // Cards that others still hold live on, but later pictures and game ids no longer reach them.
    clear();
    // Facebook names only friends who play, and a player has no more friends than the server lets anyone have.
    for (const auto& record : readList(list, namedFriend, core::kMostFriends)) {
        PlayerInfo& card = *_friendDatas.emplace_back(std::make_shared<PlayerInfo>(_context.social));
        card.setFacebookId(record["friendId"].textOr());
        card.setFacebookName(record["friendName"].textOr());
        card.setFacebookPicUrl(record["friendPicUrl"].textOr());
    }
}

Card FacebookFriends::getPlayerInfoByUserId(const std::string& gameId) const {
    const Card known = findCard(_friendDatas, gameId);
    // The new card is not added to the list and does not carry `gameId` yet, so a second call for
    // the same id makes another one.
    return known ? known : std::make_shared<PlayerInfo>(_context.social);
}

void FacebookFriends::recheckFBData(PlayerInfo& card) const {
    // The player is not among the friends, so the own id is matched first.
    const Card known =
        card.getGameId() == _identity.getId() ? ownCard(_identity) : findCard(_friendDatas, card.getGameId());
    if (known && known->isFacebookPlayer()) card.copyFbInfo(*known);
}

void FacebookFriends::loadFacebookPics() {
    for (const Card& card : _friendDatas) loadPicture(*card);
    loadPicture(_identity.getFacebookInfo());
}

void FacebookFriends::loadPicture(PlayerInfo& card) {
    const std::string& url = card.getFacebookPicUrl();
    // Without a URL the path is cleared too, or the card would go on showing an earlier picture.
    if (url.empty()) return card.setFacebookPicPath({});
    const std::string path = _platform.files.getWritablePath() + std::string(FACEBOOK_PIC_ROOT) + core::md5(url);
    // Set before the file has arrived; the event on success tells the avatars to look again.
    card.setFacebookPicPath(path);
    const auto refreshAvatars = [this] { _context.presenter.sendEvent(frame::EVENT_FACEBOOK_REFRESH_PICS); };
    _platform.commands.download(frame::DownloadCommand(url, {}, path).setNeedMd5Check(false).onSucceed(refreshAvatars),
                                _lifetime);
}

void FacebookFriends::importFacebookFriend() {
    std::vector<std::string> facebookIds;
    for (const Card& card : _friendDatas) facebookIds.push_back(card->getFacebookId());
    const Form form{{"userid", _identity.getId()}, {"facebookids", idListText(facebookIds)}};
    _context.server.ask("importfriendfb.php", form, [this](const core::JsonReader& gameIds) {
        // The answer maps Facebook ids to game ids: {"100": "7"} gives friend 100 the game id 7.
        // The list is walked as it stands when the answer comes, and a friend whom the answer
        // leaves out keeps the game id he had.
        for (const Card& card : _friendDatas) {
            const std::string gameId = gameIds[card->getFacebookId()].textOr();
            if (core::isSendableId(gameId)) card->setGameId(gameId);
        }
    });
}

}  // namespace player
