#include "app/launch/network.h"

#include "app/launch/options.h"
#include "core/log.h"
#include "platform/http/curl_http.h"
#include "platform/http/offline_http.h"
#include "server/listener.h"
#include "server/service.h"

namespace app {
namespace {

constexpr const char* kDatabaseFile = "server.db";

}  // namespace

Network::Network(const Options& options, frame::AppConfig& config, const std::string& packageFolder,
                 const std::string& dataFolder, const core::Clock& clock) {
    if (options.server) config.useServer(*options.server);
    if (!options.offline && config.gameHost.empty()) {
        const auto embedded = embedServer(config, packageFolder, dataFolder, clock);
        if (!embedded) core::log("playing offline: {}", embedded.error().message);
    }
    if (options.offline || config.gameHost.empty()) {
        _http = std::make_unique<platform::OfflineHttp>();
    } else {
        _http = platform::makeCurlHttp();
    }
}

Network::~Network() = default;

core::Result<> Network::embedServer(frame::AppConfig& config, const std::string& packageFolder,
                                    const std::string& dataFolder, const core::Clock& clock) {
    auto settings = server::Settings::load(packageFolder);
    if (!settings) return settings.error();
    settings->verifyKey = config.verifyKey;
    auto service =
        server::Service::open(std::move(*settings), dataFolder + kDatabaseFile, clock, core::Random::freshSeed());
    if (!service) return service.error();
    auto listener = server::Listener::start(**service);
    if (!listener) return listener.error();

    _service = std::move(*service);
    _listener = std::move(*listener);
    config.gameHost = _listener->url();
    return {};
}

}  // namespace app
