/*
 * Unpacks a zip held in memory into a folder, through FileUtil. extractZip opens the bytes as a
 * read-only archive, and checkEntries goes over every name, type and claimed size before anything
 * is written, so that an entry refused there leaves the folder untouched. Only then is each entry
 * read whole into memory and written, in the archive's order. A failure at that stage ends the
 * work, and what was written before it stays.
 */
#include "platform/files/zip.h"

#include <fmt/core.h>
#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "core/text.h"
#include "platform/files/file_util.h"
#include "platform/files/path.h"

namespace platform {
namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

struct ZipEntry {
    zip_uint64_t index = 0;
    std::string name;
    zip_uint64_t size = 0;
};

Archive openArchive(std::string_view bytes) {
    // The zero leaves the buffer with the caller, so `bytes` must outlive the archive.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    Archive archive(source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr, zip_discard);
    // An archive that opened owns its source; after a failure it is still ours to free.
    if (!archive) zip_source_free(source);
    return archive;
}

bool staysInside(std::string_view name) {
    // One "/" at the end marks a folder. Without taking it off, the last part would be empty,
    // which isPlainFileName refuses.
    if (name.ends_with('/')) name.remove_suffix(1);
    return std::ranges::all_of(core::split(name, '/'), isPlainFileName);
}

bool isFileOrFolder(zip_t& archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(&archive, index, 0, &system, &attributes) != 0) return false;
    // The upper 16 bits hold the Unix mode: 0xA1FF0000 gives 0xA000, a link, which is refused.
    // Zero means that no type was recorded, and passes.
    const mode_t type = (attributes >> 16) & S_IFMT;
    return type == 0 || type == S_IFREG || type == S_IFDIR;
}

core::Result<std::vector<ZipEntry>> checkEntries(zip_t& archive, ZipLimits limits) {
    const zip_int64_t count = zip_get_num_entries(&archive, 0);
    if (count > limits.maxEntries) return core::Error{"the zip has too many entries"};
    std::vector<ZipEntry> entries;
    std::uint64_t room = limits.maxUnpackedBytes;
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t facts;
        if (zip_stat_index(&archive, index, 0, &facts) != 0) return core::Error{"the zip is damaged"};
        if (!staysInside(facts.name) || !isFileOrFolder(archive, index)) {
            return core::Error{fmt::format("the zip entry {} is not allowed", facts.name)};
        }
        // Comparing with what is left, rather than adding up sizes, can't overflow: of 100 bytes,
        // an entry of 60 leaves 40, and one of 50 is then refused.
        if (facts.size > room) return core::Error{"the zip unpacks to too much"};
        room -= facts.size;
        entries.push_back({facts.index, facts.name, facts.size});
    }
    return entries;
}

core::Result<std::string> readEntry(zip_t& archive, const ZipEntry& entry) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(&archive, entry.index, 0),
                                                                  zip_fclose);
    // The claimed size can be allocated here because checkEntries has already held it to the
    // limit.
    std::string content(entry.size, '\0');
    // Reading on to the end checks the checksum, and catches an entry that is longer than it claims.
    char excess = 0;
    if (!file || zip_fread(file.get(), content.data(), content.size()) != std::ssize(content) ||
        zip_fread(file.get(), &excess, 1) != 0) {
        return core::Error{fmt::format("the zip entry {} is damaged", entry.name)};
    }
    return content;
}

core::Result<> extractEntry(FileUtil& files, zip_t& archive, const ZipEntry& entry, const std::string& folder) {
    const std::string path = asFolder(folder) + entry.name;
    if (entry.name.ends_with('/')) return files.createDirectory(path);
    const auto content = readEntry(archive, entry);
    return content ? files.writeFile(path, *content) : content.error();
}

}  // namespace

core::Result<> extractZip(FileUtil& files, std::string_view bytes, const std::string& folder, ZipLimits limits) {
    const Archive archive = openArchive(bytes);
    if (!archive) return core::Error{"not a zip file"};
    const auto entries = checkEntries(*archive, limits);
    if (!entries) return entries.error();
    for (const ZipEntry& entry : *entries) {
        if (auto extracted = extractEntry(files, *archive, entry, folder); !extracted) return extracted;
    }
    return {};
}

}  // namespace platform
