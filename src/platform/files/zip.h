#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/result.h"

namespace platform {

class FileUtil;

struct ZipLimits {
    std::uint64_t maxUnpackedBytes = 512 << 20;
    std::int64_t maxEntries = 20'000;
};

/// Unpacks the zip `bytes` into `folder`. An archive beyond the limits, or with an entry that is absolute, holds ".."
/// or is anything but a file or a folder, is refused before anything is written.
core::Result<> extractZip(FileUtil& files, std::string_view bytes, const std::string& folder, ZipLimits limits = {});

}  // namespace platform
