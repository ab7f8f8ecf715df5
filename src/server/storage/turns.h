#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace server {

/// How long each client has had something lately, in seconds, fading by half each second: a few of the longest
/// requests, so that a client that asks for them without end is behind everyone else, and one that asked for one a
/// while ago is not. Clients whose use has faded away are forgotten once many are remembered.
class RecentUse {
public:
    using Clock = std::chrono::steady_clock;

    double of(std::string_view client, Clock::time_point now) const;
    void add(std::string_view client, Clock::duration had, Clock::time_point now);
    /// Of those that wait, each with its `client` and `since`, the one whose client has had least lately, less what it
    /// has waited; of equals, the first. Kept in the order in which they came, the first is the one that came first.
    template <class Waiting>
    auto leastOwed(Waiting& waiting, Clock::time_point now) const {
        return std::ranges::min_element(waiting, {}, [&](const auto& one) {
            return of(one.client, now) - std::chrono::duration<double>(now - one.since).count();
        });
    }

private:
    struct Use {
        double seconds = 0;
        Clock::time_point at;
    };

    std::map<std::string, Use, std::less<>> _uses;
};

/// Lets one thread at a time have something, in favour of the clients that have had it least lately: a client that
/// asks seldom goes before others that wait, and one that asks without end waits behind them, but no longer than it
/// has had the turn lately, so that the threads that wait for it are not held for long. The caller names the clients;
/// those it does not name are one.
class FairTurns {
public:
    using Clock = std::chrono::steady_clock;

    /// Held while it lives.
    class Turn {
    public:
        Turn(FairTurns& turns, std::string client);
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;
        ~Turn();

    private:
        FairTurns& _turns;
        std::string _client;
        Clock::time_point _since;
    };

private:
    struct Waiting {
        std::string client;
        std::uint64_t ticket = 0;
        Clock::time_point since;
    };
    void take(const std::string& client);
    void give(const std::string& client, Clock::time_point since);

    std::mutex _lock;
    std::condition_variable _passed;
    bool _isHeld = false;
    std::uint64_t _tickets = 0;
    std::uint64_t _next = 0;
    std::vector<Waiting> _waiting;
    RecentUse _uses;
};

}  // namespace server
