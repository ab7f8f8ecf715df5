#pragma once

#include <memory>
#include <string_view>

#include "core/random.h"
#include "harness/shared_server.h"
#include "platform/http/scripted_http.h"

namespace monkey {

/// What happens on the line between a game and the real server.
class Weather {
public:
    Weather(platform::ScriptedHttp& http, harness::SharedServer& server, std::uint64_t seed);
    ~Weather();

    /// Makes the server healthy, slow, absent or a source of rubbish, and says which.
    std::string_view change();
    /// Lets the requests through that a slow server has kept waiting.
    void endDelay();

private:
    void calm();
    platform::HttpReply spoiledReply(const platform::HttpRequest& request);

    platform::ScriptedHttp& _http;
    std::unique_ptr<platform::HttpManager> _line;
    core::Random _random;
};

}  // namespace monkey
