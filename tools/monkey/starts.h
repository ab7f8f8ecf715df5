#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "harness/harness.h"
#include "harness/shared_server.h"

namespace monkey {

/// The game that a seed begins with, on its cover. The seed picks the profile, the date, the language and the screen.
struct Start {
    /// `render` makes screenshots possible.
    Start(std::uint64_t seed, bool render);

    std::string_view profileName;
    harness::SharedServer server;
    std::unique_ptr<harness::Harness> game;
};

}  // namespace monkey
