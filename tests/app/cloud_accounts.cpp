/*
 * Moves a game in and out of accounts, and talks to the server directly to read, forge and replay
 * what games send it. Phone's methods act on the running game and most let it run on, so that what
 * they caused can be carried out. cloudCopy and forgeCopy derive the account's id in the same way,
 * so a forged copy can be read back under the same name.
 */
#include "app/cloud_accounts.h"

#include "desktop/facebook/facebook_stand_in.h"
#include "harness/map_play.h"
#include "res/social.h"
#include "res/ui.h"

namespace app {

void Phone::signIn(std::string_view account) {
    harness::signInFromCover(game, account);
}

void Phone::signOut() {
    harness::waitForCover(game);
    game.tapText(res::text::LOG_OUT);
    game.run(1);
}

// The wallet is changed by the difference to the wanted balance: from 300 coins to 2,345 it adds
// 2,045, and a lower target adds a negative amount.
void Phone::reach(int level, int coins, int diamonds) {
    profile().progress.setCurLevel(level);
    profile().wallet.addCoin(coins - profile().wallet.getCoin());
    profile().wallet.addDiamond(diamonds - profile().wallet.getDiamond());
    game.run(1);
}

core::JsonReader CloudAccounts::cloudCopy(std::string_view account) const {
    const auto request = posts.form("loaddata.php", {{"facebookid", desktop::facebookIdOf(account)}});
    // The reply is parsed twice, because "userData" holds JSON as a text within the envelope. No
    // answer at all makes value() throw.
    const auto envelope = core::JsonReader::parse(server.post(request.path, request.body).value().body);
    return core::JsonReader::parse(envelope["userData"].textOr())["user"];
}

void CloudAccounts::forgeCopy(const Phone& signer, std::string_view account, const std::string& user) const {
    const player::GameServer& game = signer.player().gameServer;
    // `user` is pasted in as it stands, so it may even be text that is not valid JSON. The digest
    // is taken over this very string.
    const std::string plain = R"({"dataVersion": 1, "user": )" + user + "}";
    const std::string envelope =
        core::Json::object({{"userData", plain}, {"md5Digest", game.cloudDigest(plain)}}).dump();
    const std::string id = desktop::facebookIdOf(account);
    std::string data;
    for (const char byte : envelope) {
        // Left bare, "&" would end the field, "+" would be read as a space and "%" would begin an
        // escape; "&" goes out as "%26".
        const bool isSpecial = byte == '%' || byte == '&' || byte == '+';
        data += isSpecial ? fmt::format("%{:02X}", static_cast<unsigned char>(byte)) : std::string(1, byte);
    }
    const std::string body = fmt::format("game={}&facebookid={}&level=1&verify={}&data={}", settings.game, id,
                                         game.genVerifyString(id, envelope), data);
    const auto reply = server.post("/commonserver/service/savedata.php", body);
    ASSERT_TRUE(reply && reply->status == server::Status::ok) << (reply ? reply->body : "no answer");
}

std::vector<std::string> CloudAccounts::refusedPosts(const Phone& phone) const {
    std::vector<std::string> refused;
    for (const platform::HttpRequest& request : phone.game.http().requests()) {
        if (request.method != platform::HttpRequest::Method::post || !request.url.starts_with(address)) continue;
        // The address ends in a slash, and the - 1 keeps it as the start of the path.
        const std::string path = request.url.substr(address.size() - 1);
        const auto reply = server.post(path, request.post);
        // No answer counts as a refusal too.
        if (!reply || reply->status != server::Status::ok) {
            refused.push_back(fmt::format("{}: {}", path, reply ? reply->body : "no answer"));
        }
    }
    return refused;
}

}  // namespace app
