/*
 * Reads, writes and lists files for the build, and throws when a file cannot be read or written.
 */
#include "assets/support/files.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "assets/support/error.h"

namespace assets {

namespace fs = std::filesystem;

std::string readFile(const Path& file) {
    std::ifstream in(file, std::ios::binary);
    // Linux lets a folder be opened as a stream, so folders are ruled out here before the size is
    // asked for.
    if (!in || !fs::is_regular_file(file)) fail("cannot read {}", file.string());
    std::string bytes(fs::file_size(file), '\0');
    if (!in.read(bytes.data(), std::ssize(bytes))) fail("cannot read {}", file.string());
    return bytes;
}

void writeFile(const Path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    // The thread's id keeps threads that write the same file from sharing a draft. The draft lies
    // in the target's folder because a rename replaces in one step only within a file system.
    const Path draft = fmt::format("{}.{}.part", file.string(), gettid());
    std::ofstream out(draft, std::ios::binary);
    out.write(bytes.data(), std::ssize(bytes));
    out.close();
    // Checked after the close, because the last bytes are flushed there.
    if (!out) fail("cannot write {}", file.string());
    fs::rename(draft, file);
}

void writeIfChanged(const Path& file, std::string_view bytes) {
    if (!fs::exists(file) || readFile(file) != bytes) writeFile(file, bytes);
}

std::vector<Path> listFiles(const Path& folder, std::string_view suffix) {
    std::vector<Path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().native().ends_with(suffix)) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

}  // namespace assets
