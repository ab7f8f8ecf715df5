#include "player/friends/friends_server.h"

#include "player/profile/identity.h"

namespace player {

void FriendsServer::loadPlayers(std::string_view endpoint, int most, const OnRecords& onRecords,
                                const Outcome& onFail) {
    const auto onReply = [this, endpoint = std::string(endpoint), most, onRecords,
                          onFail](const core::JsonReader& reply) {
        if (!isListReply(reply)) return onFail ? onFail() : void();
        // None of these lists can hold the player.
        onRecords(readPlayerRows(reply, most, endpoint, _identity.getId()));
    };
    _server.ask(endpoint, {{"userid", _identity.getId()}}, onReply);
}

void FriendsServer::tell(std::string_view endpoint, const GameIds& ids, const Outcome& onOk, const Outcome& onFail) {
    const auto onAnswer = [onOk](const std::string& answer) {
        if (answer == "OK" && onOk) onOk();
    };
    post(endpoint, ids, onAnswer, onFail);
}

void FriendsServer::post(std::string_view endpoint, const GameIds& ids, GameServer::OnAnswer onAnswer, Outcome onFail) {
    _server.post(endpoint, {{"fuids", idListText(ids)}, {"userid", _identity.getId()}}, std::move(onAnswer),
                 std::move(onFail));
}

}  // namespace player
