/*
 * Joins the configured hosts with fixed paths into the addresses that the game uses.
 */
#include "frame/network/server_urls.h"

#include "frame/config/app_config.h"
#include "platform/files/path.h"

namespace frame {

ServerUrls ServerUrls::from(const AppConfig& config) {
    const auto base = [&config](const std::string& host) {
        // A host left empty falls back to the game host. The paths are appended without a leading
        // slash, so the result has to end in one.
        return platform::asFolder(host.empty() ? config.gameHost : host);
    };
    const std::string prefix = base(config.gameHost) + "commonserver/service/";
    return {
        .URL_PREFIX = prefix,
        .DOWNLOAD_URL = base(config.downloadHost) + "resource/1/k7/",
        .DYNAMIC_UPDATE_URL = base(config.updateHost) + "pluvmarch/kq/resource.php",
        .REPORT_ERROR_URL = prefix + "saverror.php",
        .OFFER_URL = base(config.offerHost) + "offerwall/",
    };
}

}  // namespace frame
