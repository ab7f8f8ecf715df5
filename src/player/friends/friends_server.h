#pragma once

#include <functional>
#include <string_view>

#include "player/friends/card.h"
#include "player/live/game_server.h"

namespace player {

/// Hears that a request has ended one way or the other. May be empty.
using Outcome = std::function<void()>;

/// The shapes of request that the friends' endpoints share. Each carries the own game id.
class FriendsServer {
public:
    using OnRecords = std::function<void(const std::vector<core::JsonReader>& records)>;

    FriendsServer(GameServer& server, const Identity& identity) : _server(server), _identity(identity) {}

    /// Asks for a list of other players, of whom the server sends no more than `most`. An answer that is no list is a
    /// failure; the records are those that readPlayerRows keeps, without the player's own.
    void loadPlayers(std::string_view endpoint, int most, const OnRecords& onRecords, const Outcome& onFail = {});
    /// Does something to these players. `onOk` runs on the answer "OK"; any other answer is heard by nobody.
    void tell(std::string_view endpoint, const GameIds& ids, const Outcome& onOk = {}, const Outcome& onFail = {});
    /// As tell, for a caller that reads the answer, in JSON, itself.
    void post(std::string_view endpoint, const GameIds& ids, GameServer::OnReply onReply, Outcome onFail);

private:
    Form form(const GameIds& ids) const;

    GameServer& _server;
    const Identity& _identity;
};

}  // namespace player
