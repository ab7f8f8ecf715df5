/*
 * Gives an endpoint its turn at the database as late as it can. The first `db()` begins the
 * transaction, and later uses join it until `commit` ends it. `caller`, `others` and `random` go
 * through `db()`, so each of them may begin one too.
 */
#include "server/endpoints/call.h"

#include <fmt/core.h>

#include "server/protocol/messages.h"
#include "server/protocol/signature.h"

namespace server {

Database& Call::db() {
    if (!_transaction) {
        _transaction.emplace(_database, std::string(_client));
        if (!measuresAnswer) requireRoom();
    }
    return _database;
}

core::Random& Call::random() {
    db();
    return _random;
}

void Call::requireRoom() {
    // The exchange empties `hasRoom` before the call, so room is asked for once at most, even if a
    // transaction begun after a `commit` comes back here.
    if (hasRoom && !std::exchange(hasRoom, nullptr)(longestAnswer))
        throw Refusal(Status::busy, "the server is busy, ask again later");
}

void Call::commit() {
    if (_transaction) _transaction->commit();
    _transaction.reset();
}

PlayerKey Call::caller() {
    const std::string& userid = fields.id("userid");
    return enrolPlayer(db(), userid);
}

std::vector<PlayerKey> Call::others() {
    const auto userids = fields.ids("fuids");
    return findPlayers(db(), userids);
}

void Call::requireSignature(std::string_view id, std::string_view data) const {
    if (!isSignedBy(settings, id, data, fields.text("verify")))
        throw Refusal(Status::forbidden, "the signature is wrong");
}

std::string Call::urlOf(const ServedFile& picture) const {
    std::string base = settings.publicUrl.value_or(fmt::format("http://{}", _host));
    // `kPicturePath` begins with a slash of its own.
    if (base.ends_with('/')) base.pop_back();
    return fmt::format("{}{}{}", base, kPicturePath, picture.pictureName());
}

}  // namespace server
