#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "harness/harness.h"
#include "harness/shared_server.h"

namespace monkey {

/// The game that a seed begins with, on its cover. The seed picks the profile, the date, the language, the screen, and
/// whether the player has signed in to the monkey's account.
struct Start {
    /// The stand-in's account to which the monkey signs in, whose cloud copy then comes back at every sign-in. Another
    /// account's could take the profile below the level of an open start popup, whose Play the sensible player would
    /// then press in vain.
    static constexpr std::string_view kAccount = "monkey";

    /// `render` makes screenshots possible.
    Start(std::uint64_t seed, bool render);

    std::string_view profileName;
    bool isSignedIn = false;
    harness::SharedServer server;
    std::unique_ptr<harness::Harness> game;
};

}  // namespace monkey
