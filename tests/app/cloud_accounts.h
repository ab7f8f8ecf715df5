#pragma once

// Games in data folders of their own, signing in to accounts whose cloud copies the server program keeps on loopback.

#include <gmock/gmock.h>

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/json.h"
#include "harness/harness.h"
#include "platform/files/temporary_folder.h"
#include "player/services.h"
#include "server/settings/settings.h"
#include "serverrig/posts.h"
#include "serverrig/server_process.h"

namespace app {

/// A game in a data folder of its own, signing in from the cover through the stand-in's box.
class Phone {
public:
    Phone(const std::string& server, std::uint64_t seed) : game({.seed = seed, .server = server}) {}

    player::Services& player() const { return game.game().player(); }
    player::UserData& profile() const { return player().userData; }

    void signIn(std::string_view account);
    void signOut();
    /// Saved, and uploaded while signed in.
    void reach(int level, int coins, int diamonds);

    harness::Harness game;
};

class CloudAccounts : public testing::Test {
protected:
    /// The account's copy as the server keeps it.
    core::JsonReader cloudCopy(std::string_view account) const;
    /// Has the server keep `user` as the account's copy, as a forger could: digest and signature as `signer` makes
    /// them, and escaped no more than the server needs, so that it may be larger than a game could upload.
    void forgeCopy(const Phone& signer, std::string_view account, const std::string& user) const;
    /// What the server refuses of all that the game has posted, each post sent again as it was.
    std::vector<std::string> refusedPosts(const Phone& phone) const;

    platform::TemporaryFolder folder;
    serverrig::ServerProcess server{folder.path() + "server.db"};
    server::Settings settings = *server::Settings::load(serverrig::packageFolder());
    serverrig::Posts posts{settings};
    std::string address = fmt::format("http://127.0.0.1:{}/", server.port());
};

}  // namespace app
