#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/result.h"
#include "engine/graphics/image.h"
#include "platform/device.h"

namespace app {

/// The command line of the game.
struct Options {
    std::optional<std::string> dataDir;
    std::optional<std::string> configFile;
    std::optional<engine::PixelSize> size;
    std::optional<platform::Language> language;
    std::optional<std::string> server;
    bool offline = false;
    std::optional<std::int64_t> frames;
    /// When set, the player asked for this text in place of the game.
    std::optional<std::string> help;
};

core::Result<Options> parseOptions(int argc, const char* const* argv);

/// A window size such as "540x960".
core::Result<engine::PixelSize> parseSize(std::string_view text);
/// "en" or "ja".
core::Result<platform::Language> parseLanguage(std::string_view text);

}  // namespace app
