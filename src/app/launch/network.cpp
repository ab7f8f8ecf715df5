#include "app/launch/network.h"

#include "app/launch/options.h"
#include "platform/http/curl_http.h"
#include "platform/http/offline_http.h"

namespace app {

Network::Network(const Options& options, frame::AppConfig& config) {
    if (options.server) config.useServer(*options.server);
    if (options.offline || config.gameHost.empty()) {
        _http = std::make_unique<platform::OfflineHttp>();
    } else {
        _http = platform::makeCurlHttp();
    }
}

}  // namespace app
