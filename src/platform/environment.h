#pragma once

#include <string>

#include "core/result.h"
#include "platform/device.h"

namespace platform {

/// The folder above the running program's, which holds the package's "res/" and "src/". Ends in "/".
std::string packageFolder();

/// The game's folder in the user's XDG data folder.
core::Result<std::string> defaultDataFolder();

/// The language of the user's locale.
Language localeLanguage();

}  // namespace platform
