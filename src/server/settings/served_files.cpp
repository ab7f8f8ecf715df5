/*
 * Reads the files that games may download and records the path, MD5 and size of each while the
 * settings load. readPicture() and readPatches() check the names, then describe() reads the whole
 * file through readFile(); one that cannot be read is refused under the setting that led to it.
 */
#include "server/settings/served_files.h"

#include <algorithm>
#include <fstream>

#include "core/codecs.h"
#include "core/numbers.h"
#include "core/text.h"
#include "server/request_head.h"
#include "server/settings/setting.h"

namespace server {
namespace {

ServedFile describe(const std::filesystem::path& path, const Setting& source) {
    const auto content = readFile(path);
    if (!content) source.refuse("cannot be read: " + path.string());
    return {path, core::md5(*content), content->size()};
}

// Gives nothing for a name that is no patch, and readPatches() skips it: "patch-12.zip" gives 12,
// while "patch-12.zip.sig" has the extension ".sig" and gives nothing.
std::optional<std::int64_t> patchVersion(const std::filesystem::path& path) {
    constexpr std::string_view kPrefix = "patch-";
    const std::string stem = path.stem();
    // Games ask for it by its name.
    if (path.extension() != ".zip" || !stem.starts_with(kPrefix) || !isPlainPath(path.filename().string()))
        return std::nullopt;
    return core::parseInteger(stem.substr(kPrefix.size()));
}

}  // namespace

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::string content(size, '\0');
    // A read that ends short, as when the file shrank after its size was taken, gives nothing; an
    // empty file gives an empty text.
    if (!std::ifstream(path, std::ios::binary).read(content.data(), std::ssize(content))) return std::nullopt;
    return content;
}

ServedFile readPicture(const Setting& file) {
    file.servedText();  // Its extension goes into the picture's address.
    if (!isPlainPath(file.path().extension().string())) file.refuse("must have an extension that an address can hold");
    return describe(file.path(), file);
}

std::vector<Patch> readPatches(const Setting& folder) {
    std::vector<Patch> patches;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path(), error)) {
        const auto version = patchVersion(entry.path());
        if (!version) continue;
        const Patch& patch = patches.emplace_back(Patch{core::saturate<int>(*version), describe(entry.path(), folder)});
        if (!readFile(patch.signaturePath())) folder.refuse("lacks " + patch.signaturePath().filename().string());
    }
    // A folder that cannot be opened makes the loop run zero times and sets the error, so it is
    // looked at here.
    if (error) folder.refuse("cannot be read: " + error.message());
    std::ranges::sort(patches, {}, &Patch::version);
    return patches;
}

}  // namespace server
