#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/clock.h"
#include "platform/files/temporary_folder.h"
#include "platform/http/http_manager.h"

namespace player {
enum class ActivityType;
enum class FestivalType;
}  // namespace player

namespace server {
class Listener;
class Service;
}  // namespace server

namespace harness {

/// The real game server for any number of games, with a database of its own and on virtual time.
///
///     harness::SharedServer server;
///     server.skipTo(player::ActivityType::cake);
///     harness::Harness ann({.sharedServer = &server}), bob({.seed = 2, .sharedServer = &server});
///
/// The games and the server have one clock, which runs while any of them steps. Requests are answered in order, within
/// a frame and without a socket, so that a run repeats exactly.
class SharedServer {
public:
    using Form = std::vector<std::pair<std::string, std::string>>;
    /// What the database leaves on disk at one moment, file by file, and the clock then.
    struct Snapshot {
        std::vector<std::pair<std::string, std::string>> files;
        core::Seconds now = 0;

        bool operator==(const Snapshot&) const = default;
    };

    /// `settings` is laid over the shipped ones; see docs/server.md.
    explicit SharedServer(std::string_view settings = "{}");
    /// Goes on from a snapshot, as a server does that was stopped then.
    explicit SharedServer(const Snapshot& from, std::string_view settings = "{}");
    ~SharedServer();

    /// Between two requests, when every answer is stored.
    Snapshot snapshot() const;

    core::ManualClock& clock() { return _clock; }

    // Games read the calendar when they start: skip first, or restart them.

    /// Moves the clock to a minute after the start of the next window of this kind.
    void skipTo(player::ActivityType activity);
    void skipTo(player::FestivalType pack);
    /// Moves the clock to an hour after the end of the open window.
    void skipPast(player::ActivityType activity);

    /// While it is stopped every request fails. The database stays.
    void stop();
    void start();
    /// Also opens a loopback port until it is stopped, and gives the address for Options::server.
    std::string listen();

    /// Posts to a game endpoint such as "asklife.php", for a player who needs no whole game. Throws unless it succeeds.
    std::string post(std::string_view endpoint, const Form& form);
    /// The field `verify` for such a post.
    std::string sign(std::string_view id, std::string_view data) const;
    void addPlayer(const std::string& userid, const std::string& name, int level = 1, int icon = 1);
    void makeFriends(const std::string& userid, const std::string& otherUserid);

    /// A game's line to this server.
    std::unique_ptr<platform::HttpManager> connect();
    /// The answer to a game's request at once, as a stand-in in front of the server hears it.
    platform::HttpReply answer(const platform::HttpRequest& request);

private:
    class Line;

    platform::TemporaryFolder _folder;
    core::ManualClock _clock;
    std::unique_ptr<server::Service> _service;
    std::unique_ptr<server::Listener> _listener;
};

}  // namespace harness
