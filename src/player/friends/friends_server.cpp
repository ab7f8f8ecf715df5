/*
 * Builds the requests that concern other players and sends them through GameServer, with the own
 * game id in each form. loadPlayers cuts a list down to the rows worth keeping before its reply
 * handler sees it, tell looks for a plain "OK", and post leaves the JSON answer to its caller.
 */
#include "player/friends/friends_server.h"

#include "player/profile/identity.h"

namespace player {

void FriendsServer::loadPlayers(std::string_view endpoint, int most, const OnRecords& onRecords,
                                const Outcome& onFail) {
    // A long list is walked where it is parsed, and the frame gets only the rows that are kept.
    auto pick = [endpoint = std::string(endpoint), most, own = _identity.getId()](const core::JsonReader& reply) {
        // The empty reader stands for an answer that is no list; onReply knows it by exists() and
        // reports a failure.
        if (!isListReply(reply)) return core::JsonReader();
        // None of these lists can hold the player.
        const auto rows = readPlayerRows(reply, most, endpoint, own);
        // The rows are wrapped in an object so that a list without rows still exists as an answer:
        // it reaches onRecords with no records and does not count as a failure.
        return core::JsonReader::parse(core::Json::object({{"rows", core::Json::listOf(rows)}}).dump());
    };
    const auto onReply = [most, onRecords, onFail](const core::JsonReader& kept) {
        if (!kept.exists()) return onFail ? onFail() : void();
        onRecords(kept["rows"].items(static_cast<std::size_t>(most)));
    };
    _server.askFor(endpoint, {{"userid", _identity.getId()}}, std::move(pick), onReply);
}

void FriendsServer::tell(std::string_view endpoint, const GameIds& ids, const Outcome& onOk, const Outcome& onFail) {
    const auto onAnswer = [onOk](const std::string& answer) {
        if (answer == "OK" && onOk) onOk();
    };
    _server.post(endpoint, form(ids), onAnswer, onFail);
}

void FriendsServer::post(std::string_view endpoint, const GameIds& ids, GameServer::OnReply onReply, Outcome onFail) {
    _server.postForJson(endpoint, form(ids), std::move(onReply), std::move(onFail));
}

Form FriendsServer::form(const GameIds& ids) const {
    // The own id is read when the form is built, so a request carries the id that the profile has
    // at that time.
    return {{"fuids", idListText(ids)}, {"userid", _identity.getId()}};
}

}  // namespace player
