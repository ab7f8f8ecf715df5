// What hangs on a Facebook id: the cloud copy of the save, and the player whom it is bound to.

#include <set>
#include "server/endpoints/call.h"
#include "server/endpoints/endpoints.h"

namespace server {

std::string saveCloudCopy(Call& call) {
    const std::string& account = call.fields.id("facebookid");
    const std::string& envelope = call.fields.text("data");
    call.requireSignature(account, envelope);
    // A copy that the game cannot open would fail every later login of the account.
    const auto content = call.fields.object("data");
    if (!content["userData"].isText() || !content["md5Digest"].isText()) Fields::refuse("data", "must be a cloud copy");
    const std::int64_t level = call.fields.integer("level");
    call.db().change("INSERT INTO cloud_copies VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET level = ?2, envelope = ?3",
                     account, level, envelope);
    return kDone;
}

std::string loadCloudCopy(Call& call) {
    const std::string& account = call.fields.id("facebookid");
    // Holds room for the copy as it is stored, not for the longest that a copy can be.
    call.measuresAnswer = true;
    call.longestAnswer = static_cast<std::size_t>(
        call.db()
            .integer("SELECT length(CAST(envelope AS BLOB)) FROM cloud_copies WHERE facebookid = ?", account)
            .value_or(0));
    call.requireRoom();
    return call.db().text("SELECT envelope FROM cloud_copies WHERE facebookid = ?", account).value_or("");
}

std::string bindAccount(Call& call) {
    const std::string& account = call.fields.id("facebookid");
    const PlayerKey player = call.caller();
    call.db().change("INSERT INTO accounts VALUES (?1, ?2) ON CONFLICT DO UPDATE SET player = ?2", account, player);
    return kDone;
}

std::string importFriends(Call& call) {
    const auto accounts = call.fields.ids("facebookids");
    const PlayerKey player = call.caller();
    auto userids = core::Json::object();
    for (const std::string& account : std::set(accounts.begin(), accounts.end())) {
        auto row = call.db().query("SELECT id, userid FROM accounts JOIN players ON id = player WHERE facebookid = ?",
                                   account);
        if (!row.next()) continue;
        userids.add(account, row.text(1));
        befriend(call.db(), player, row.integer(0), call.settings.friendLimit);
    }
    return userids.dump();
}

}  // namespace server
