#pragma once

#include <memory>

#include "core/clock.h"
#include "core/random.h"
#include "core/result.h"
#include "server/protocol/messages.h"
#include "server/settings/settings.h"
#include "server/storage/database.h"

namespace server {

struct Route;

/// The game server without its socket: every endpoint, over one database.
class Service {
public:
    /// Creates or upgrades the database. The clock must outlive the service and allow reading from any thread.
    static core::Result<std::unique_ptr<Service>> open(Settings settings, const std::string& databasePath,
                                                       const core::Clock& clock, std::uint64_t seed,
                                                       Sharing sharing = {});
    Service(Settings settings, std::unique_ptr<Database> database, const core::Clock& clock, std::uint64_t seed);
    ~Service();

    const Settings& settings() const { return _settings; }

    /// May be called from any thread. A request is stored whole before its success is returned, or not at all.
    Reply answer(const Request& request);
    /// Leaves the disk holding no more than the database holds, or, where that can't give back more, nothing of it
    /// (Database::giveBackRoom); tells whether something was given back. May be called from any thread; what it does
    /// is logged.
    bool giveBackRoom();

private:
    Reply answerPost(const Route& route, const Request& request);
    std::string call(const Route& route, const Request& request);
    Reply download(std::string_view path) const;

    const Settings _settings;
    const std::unique_ptr<Database> _database;
    const core::Clock& _clock;
    core::Random _random;
};

}  // namespace server
