#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/random.h"
#include "harness/harness.h"
#include "harness/shared_server.h"

namespace monkey {

/// What happens on the line between a game and the real server.
class Weather {
public:
    /// Is told of each forged cloud copy that the game is given.
    using Journal = std::function<void(std::string_view line)>;

    /// Starts healthy.
    Weather(harness::Harness& game, harness::SharedServer& server, std::uint64_t seed, Journal journal);
    ~Weather();

    /// Makes the server healthy, slow, absent, a source of rubbish or a forger of cloud copies, and says which.
    std::string_view change();
    /// Lets the requests through that a slow server has kept waiting.
    void endDelay();
    /// Throws once the game, after it was given a forged cloud copy, has sent a request that the real server refuses
    /// (its answers passed on unchanged), or has posted a cloud copy or a binding for an account other than the one
    /// that it signed in to: whatever the game takes in must pass the server's checks when it is sent back, and the
    /// server takes an upload into any account's slot.
    void checkAfterForgeries();
    /// Notes a failure once the saved profile, after a forged cloud copy and while the server's time is known, holds a
    /// stamp further ahead of the clock than a day, the life of a time-limited booster: a stamp ahead counts as now.
    /// Ahead means past the latest time that the clock has shown, and the server's time.
    void checkStamps();

private:
    void clear();
    void calm();
    platform::HttpReply ask(const platform::HttpRequest& request);
    void checkAccount(const platform::HttpRequest& request);
    platform::HttpReply passOn(const platform::HttpRequest& request);
    platform::HttpReply spoiledReply(const platform::HttpRequest& request);
    platform::HttpReply forgedCopy(const platform::HttpRequest& request);

    harness::Harness& _game;
    platform::ScriptedHttp& _http;
    harness::SharedServer& _server;
    core::Random _random;
    Journal _journal;
    /// What was wrong with the last forged copy.
    std::optional<std::string> _forgery;
    /// The `facebookid` of the last cloud copy that the game asked for, which is that of the account it signed in to.
    std::optional<std::string> _account;
    core::Seconds _latestTime = 0;
    /// The first thing that the game did wrong after a forged copy.
    std::optional<std::string> _failure;
};

}  // namespace monkey
