#include "app/launch/network.h"

#include "app/launch/options.h"
#include "core/log.h"
#include "platform/files/file_util.h"
#include "platform/http/curl_http.h"
#include "platform/http/offline_http.h"
#include "server/listener.h"
#include "server/service.h"
#include "server/storage/database.h"

namespace app {
namespace {

constexpr std::string_view kDatabaseFile = "server.db";
/// Besides the database itself, the files that the database makes beside it, and changes in place.
constexpr std::string_view kDatabaseCompanions[] = {"-wal", "-shm", "-journal"};
constexpr const char* kInMemory = ":memory:";
/// A database that a server gave up on before it held a table is a page or two, and its log a few more.
constexpr std::size_t kLargestLeftover = 1 << 20;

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

/// Whether the files of a database in the data folder hold nothing: no table, nor a commit that is yet to reach the
/// database. The index beside them, `-shm`, is made afresh from the log.
bool holdsNothing(const platform::FileUtil& files, const std::string& path) {
    std::string contents[2];
    const std::string names[] = {path, path + "-wal"};
    for (std::size_t index = 0; index < std::size(names); ++index) {
        if (files.isMissing(names[index])) continue;
        auto content = files.readFile(names[index], kLargestLeftover);
        if (!content) return false;
        contents[index] = std::move(*content);
    }
    return files.isMissing(path + "-journal") && server::holdsNoTable(contents[0], contents[1]);
}

/// The files of a database that the embedded server could not use would take the room that the save needs, when the
/// disk is full, in every run. They go if this run made the database, or if they hold nothing, as a run that gave up
/// on them left them.
void removeGivenUp(platform::FileUtil& files, const std::string& path, bool wasFound) {
    // A database that gave way to the save has removed its files itself.
    if (files.isMissing(path) && files.isMissing(path + "-wal")) return;
    if (wasFound && !holdsNothing(files, path)) return;
    for (const std::string_view companion :
         {std::string_view(), kDatabaseCompanions[0], kDatabaseCompanions[1], kDatabaseCompanions[2]}) {
        if (auto removed = files.removeFile(path + std::string(companion)); !removed) {
            return core::logLine(removed.error().message);
        }
    }
    core::log("the database {} that held nothing is removed", path);
}

}  // namespace

Network::Network(const Options& options, frame::AppConfig& config, const std::string& packageFolder,
                 platform::FileUtil& files, const core::Clock& clock) {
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

Network::~Network() {
    if (_files) _files->onShortOfRoom({});
}

core::Result<> Network::embedServer(frame::AppConfig& config, const std::string& packageFolder,
                                    platform::FileUtil& files, const core::Clock& clock) {
    auto settings = server::Settings::load(packageFolder);
    if (!settings) return settings.error();
    settings->verifyKey = config.verifyKey;
    const auto database = databasePath(files);
    if (!database) return database.error();
    const bool isInFolder = *database != kInMemory;
    const bool wasFound = isInFolder && !files.isMissing(*database);
    server::Sharing sharing{.isAlone = true};
    if (isInFolder) {
        // Alone, the database keeps its log's index in memory, so an index that a run left beside it only takes room.
        if (auto removed = files.removeFile(*database + "-shm"); !removed) return removed;
        // The save's room comes first: the database leaves it free, and gives back its log's room when the save
        // finds too little.
        sharing.roomToLeave = [room = files] { return room.roomKept(); };
    }
    auto served = serve(std::move(*settings), *database, clock, std::move(sharing));
    // Closed by now, the database is given up on.
    if (!served && isInFolder) removeGivenUp(files, *database, wasFound);
    if (!served) return served;
    if (isInFolder) {
        _files = &files;
        files.onShortOfRoom([service = _service.get()] { return service->giveBackRoom(); });
    }
    config.gameHost = _listener->url();
    return {};
}

core::Result<> Network::serve(server::Settings settings, const std::string& database, const core::Clock& clock,
                              server::Sharing sharing) {
    auto service =
        server::Service::open(std::move(settings), database, clock, core::Random::freshSeed(), std::move(sharing));
    if (!service) return service.error();
    auto listener = server::Listener::start(**service);
    if (!listener) return listener.error();
    _service = std::move(*service);
    _listener = std::move(*listener);
    return {};
}

}  // namespace app
