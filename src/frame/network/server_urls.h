#pragma once

#include <string>

namespace frame {

struct AppConfig;

/// Where the servers are: the configured hosts with their fixed paths.
struct ServerUrls {
    /// Every endpoint of the game server is this followed by its file name.
    std::string URL_PREFIX;
    std::string DOWNLOAD_URL;
    std::string DYNAMIC_UPDATE_URL;
    std::string REPORT_ERROR_URL;
    /// Every endpoint of the offer server is this followed by its file name.
    std::string OFFER_URL;

    static ServerUrls from(const AppConfig& config);
};

}  // namespace frame
