#pragma once

#include <functional>
#include <memory>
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
    /// Throws once the real server, its answers passed on unchanged, has refused a request that the game sent after it
    /// was given a forged cloud copy: whatever the game takes in must pass the server's checks when it is sent back.
    void checkRefusals() const;

private:
    void clear();
    void calm();
    platform::HttpReply ask(const platform::HttpRequest& request);
    platform::HttpReply passOn(const platform::HttpRequest& request);
    platform::HttpReply spoiledReply(const platform::HttpRequest& request);
    platform::HttpReply forgedCopy(const platform::HttpRequest& request);

    harness::Harness& _game;
    platform::ScriptedHttp& _http;
    std::unique_ptr<platform::HttpManager> _line;
    core::Random _random;
    Journal _journal;
    /// What was wrong with the last forged copy.
    std::optional<std::string> _forgery;
    std::optional<std::string> _refusal;
};

}  // namespace monkey
