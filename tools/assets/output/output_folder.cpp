/*
 * Keeps the resource folder equal to what one build makes. A file claims its path in a shared set
 * before it goes to disk, listed entries wait in memory, and `finish` turns them into the index
 * and deletes unclaimed files. So `finish` has to come last, once no thread writes or lists any
 * more.
 */
#include "assets/output/output_folder.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "assets/support/error.h"

namespace assets {
namespace {

constexpr const char* kIndexFile = "resources.json";

}  // namespace

OutputFolder::OutputFolder(Path root) : _root(std::move(root)) {
    // `finish` removes files, so it must never be let loose on a folder that holds something else.
    if (std::filesystem::exists(_root / kIndexFile)) return;
    if (!listFiles(_root).empty()) fail("{} holds files that are not built resources", _root.string());
    writeFile(_root / kIndexFile, "{}");
}

void OutputFolder::write(const std::string& file, std::string_view bytes) {
    {
        const std::scoped_lock lock(_mutex);
        if (!_written.insert(_root / file).second) fail("two sources make {}", file);
    }
    // Outside the lock, so that threads need not wait for each other's disk work.
    writeIfChanged(_root / file, bytes);
}

void OutputFolder::list(const std::string& section, const std::string& name, const nlohmann::json& entry) {
    const std::scoped_lock lock(_mutex);
    _sections[section][name] = entry.dump();
}

void OutputFolder::finish() {
    nlohmann::json index;
    for (const char* section : {"images", "sheets", "animations", "particles", "audios"}) {
        index[section] = nlohmann::json::object();
        for (const auto& [name, entry] : _sections[section]) index[section][name] = nlohmann::json::parse(entry);
    }
    // Goes through `write` so that the index is claimed too and survives the removal below.
    write(kIndexFile, index.dump());
    for (const Path& file : listFiles(_root)) {
        if (!_written.contains(file)) std::filesystem::remove(file);
    }
}

}  // namespace assets
