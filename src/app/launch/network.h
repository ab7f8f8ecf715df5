#pragma once

#include <memory>

#include "frame/config/app_config.h"
#include "platform/http/http_manager.h"

namespace app {

struct Options;

/// The game's way to its servers, as the options and the settings ask for it.
class Network {
public:
    /// Points the hosts of `config` at the server that is to be used.
    Network(const Options& options, frame::AppConfig& config);

    platform::HttpManager& http() const { return *_http; }

private:
    std::unique_ptr<platform::HttpManager> _http;
};

}  // namespace app
