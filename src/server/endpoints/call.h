#pragma once

#include "core/random.h"
#include "server/protocol/fields.h"
#include "server/settings/settings.h"
#include "server/storage/players.h"

namespace server {

/// The answer of an endpoint that has done what it was asked.
inline constexpr const char* kDone = "OK";
/// Where posters and icons are served.
inline constexpr std::string_view kPicturePath = "/pictures/";

/// One post on its way through an endpoint. All that it does to the database is one transaction.
class Call {
public:
    /// The client names where the request came from, for its turn at the database.
    Call(Fields posted, std::string_view host, const Settings& serverSettings, core::Seconds time, Database& database,
         core::Random& random, std::string_view client = {})
        : fields(std::move(posted)),
          settings(serverSettings),
          now(time),
          _host(host),
          _client(client),
          _database(database),
          _random(random) {}

    const Fields fields;
    const Settings& settings;
    const core::Seconds now;

    /// The first use begins the transaction, for which other requests wait: read and check the fields before it.
    Database& db();
    /// Taken in turns like the database.
    core::Random& random();
    /// Commits the transaction, if one has begun. The next use of the database begins another in a turn of its own, so
    /// that an endpoint that only reads can let others have the database between its pieces.
    void commit();
    /// Asked, with `longestAnswer`, as the first transaction begins, or else by the caller once the answer is made:
    /// false refuses the call as busy.
    std::function<bool(std::size_t)> hasRoom;
    void requireRoom();
    /// The most that this call's answer can hold, if the endpoint can tell it from the fields before it first uses the
    /// database: less than the endpoint's longest answer, which is held for it otherwise.
    std::size_t longestAnswer = SIZE_MAX;
    /// Set by an endpoint that tells the length of its answer from what it reads first, such as a stored copy: the
    /// room is then asked for as it calls `requireRoom` with `longestAnswer` set, not as its turn begins.
    bool measuresAnswer = false;

    /// The player named by the field `userid`.
    PlayerKey caller();
    /// The known players among those named by the field `fuids`.
    std::vector<PlayerKey> others();
    /// Refuses the request unless its field `verify` signs `data` for `id`.
    void requireSignature(std::string_view id, std::string_view data) const;
    std::string urlOf(const ServedFile& picture) const;

private:
    std::string_view _host;
    std::string_view _client;
    Database& _database;
    core::Random& _random;
    std::optional<Transaction> _transaction;
};

}  // namespace server
