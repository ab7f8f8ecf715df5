#pragma once

#include <optional>
#include <string>

#include "core/json.h"

namespace player {

/// Another game, which pays diamonds for being installed.
struct GameOffer {
    std::string aid;
    std::string package;
    std::string referrer;
    std::string name;
    std::string icon;  ///< The icon's URL.
    std::string iconmd5;
    int reward = 0;
    /// The icon's file, once it is asked for.
    std::string path;

    /// Absent without an `aid` and a `package`.
    static std::optional<GameOffer> read(const core::JsonReader& record);
    core::Json toJson() const;
};

}  // namespace player
