#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/json.h"

namespace frame {

/// The numbers are stored.
enum class PatchStatus { NONE = 0, DOWNLOAD = 1, COPY = 2, READY_APPLY = 3, COMPLETE = 4, FAILED = 5 };

/// One patch zip, as the update server lists it and as the saved patch list keeps it.
struct PatchItem {
    /// Comes from outside: nothing may join it to a path unless hasPlainFileName().
    std::string fileName;
    std::string md5;
    std::int64_t fileSize = 0;
    PatchStatus status = PatchStatus::NONE;

    /// Absent when the entry names no file.
    static std::optional<PatchItem> parse(const core::JsonReader& entry);
    core::Json genJsonObj() const;

    /// Served and saved beside the zip.
    static constexpr std::string_view SIGNATURE_SUFFIX = ".sig";

    bool hasPlainFileName() const;
    std::string signatureFileName() const { return fileName + std::string(SIGNATURE_SUFFIX); }
    std::string unzipFolderName() const { return fileName + "_tmp"; }
    /// Its own folder under `unzipRoot`, where it waits to be applied.
    std::string unzipDir(const std::string& unzipRoot) const { return unzipRoot + unzipFolderName() + "/"; }
};

}  // namespace frame
