#pragma once

#include <filesystem>

namespace support {

/// The root of the checkout, for fixtures and asset sources.
std::filesystem::path sourceDir();
/// The build folder, which holds bin/ and res/.
std::filesystem::path binaryDir();

}  // namespace support
