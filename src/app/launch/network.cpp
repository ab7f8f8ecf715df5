#include "app/launch/network.h"

#include "app/launch/options.h"
#include "core/log.h"
#include "platform/files/file_util.h"
#include "platform/http/curl_http.h"
#include "platform/http/offline_http.h"
#include "server/listener.h"
#include "server/service.h"

namespace app {
namespace {

constexpr std::string_view kDatabaseFile = "server.db";
/// Besides the database itself, the files that the database makes beside it, and changes in place.
constexpr std::string_view kDatabaseCompanions[] = {"-wal", "-shm", "-journal"};
constexpr const char* kInMemory = ":memory:";

/// Where the embedded server keeps its database: in the data folder, unless nothing may be made there in this run,
/// when the database lives in memory and goes with the run.
core::Result<std::string> databasePath(const platform::FileUtil& files) {
    if (files.keepsWritableFolder()) return std::string(kInMemory);
    const std::string path = files.getWritablePath() + std::string(kDatabaseFile);
    if (auto allowed = files.mayOpenInPlace(path); !allowed) return allowed.error();
    for (const std::string_view companion : kDatabaseCompanions) {
        if (auto allowed = files.mayOpenInPlace(path + std::string(companion)); !allowed) return allowed.error();
    }
    return path;
}

}  // namespace

Network::Network(const Options& options, frame::AppConfig& config, const std::string& packageFolder,
                 const platform::FileUtil& files, const core::Clock& clock) {
    if (options.server) config.useServer(*options.server);
    if (!options.offline && config.gameHost.empty()) {
        const auto embedded = embedServer(config, packageFolder, files, clock);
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
                                    const platform::FileUtil& files, const core::Clock& clock) {
    auto settings = server::Settings::load(packageFolder);
    if (!settings) return settings.error();
    settings->verifyKey = config.verifyKey;
    const auto database = databasePath(files);
    if (!database) return database.error();
    auto service = server::Service::open(std::move(*settings), *database, clock, core::Random::freshSeed());
    if (!service) return service.error();
    auto listener = server::Listener::start(**service);
    if (!listener) return listener.error();

    _service = std::move(*service);
    _listener = std::move(*listener);
    config.gameHost = _listener->url();
    return {};
}

}  // namespace app
