/*
 * Builds a zip in a temporary folder with libzip and returns its bytes, so nothing stays on disk.
 */
#pragma once

#include <sys/stat.h>
#include <zip.h>

#include <string>
#include <vector>

#include "platform/files/file_util.h"
#include "platform/files/temporary_folder.h"

namespace support {

struct ZipEntry {
    std::string name;
    std::string content;
    // Another file type, such as S_IFLNK, makes the entry a symbolic link.
    mode_t type = S_IFREG;
};

/// A zip with exactly these entries, however hostile.
inline std::string makeZip(const std::vector<ZipEntry>& entries) {
    const platform::TemporaryFolder folder;
    const std::string path = folder.path() + "made.zip";
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, content, type] : entries) {
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        const zip_int64_t index = zip_file_add(archive, name.c_str(), source, 0);
        // The upper 16 bits hold the Unix mode: a regular file gets 0100644.
        zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, (type | 0644) << 16);
    }
    // Only this writes the archive, and it reads the contents from `entries`, which were not
    // copied.
    zip_close(archive);
    return platform::FileUtil(folder.path()).getTextFileContent(path);
}

}  // namespace support
