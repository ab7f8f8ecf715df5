#pragma once

#include <memory>

#include "core/clock.h"
#include "frame/config/app_config.h"
#include "platform/http/http_manager.h"

namespace platform {
class FileUtil;
}

namespace server {
class Listener;
class Service;
struct Settings;
struct Sharing;
}  // namespace server

namespace app {

struct Options;

/// The game's way to its servers, as the options and the settings ask for it. Where they name none, it runs one of its
/// own on loopback. It belongs to the process, and so outlives relaunches.
class Network {
public:
    /// Points the hosts of `config` at the server that is to be used. The package folder ends in "/". The embedded
    /// server keeps its database in the data folder of `files`, or in memory while that folder is kept. A database
    /// that it can't use is removed if this run made it, or if it holds nothing. In the folder, the database leaves
    /// free the room that the game's own files need, and gives back what its log holds when one of them finds too
    /// little; `files` must outlive this.
    Network(const Options& options, frame::AppConfig& config, const std::string& packageFolder,
            platform::FileUtil& files, const core::Clock& clock);
    ~Network();

    platform::HttpManager& http() const { return *_http; }

private:
    core::Result<> embedServer(frame::AppConfig& config, const std::string& packageFolder, platform::FileUtil& files,
                               const core::Clock& clock);
    /// Keeps the service and its listener only if both start.
    core::Result<> serve(server::Settings settings, const std::string& database, const core::Clock& clock,
                         server::Sharing sharing);

    /// The gate whose kept files the server gives room back to, if its database is in the data folder.
    platform::FileUtil* _files = nullptr;
    std::unique_ptr<server::Service> _service;
    std::unique_ptr<server::Listener> _listener;
    std::unique_ptr<platform::HttpManager> _http;
};

}  // namespace app
