/*
 * Finds an animation in two steps: the resource index gives its group file, and the group is then
 * parsed or taken from memory. Groups are remembered by weak pointers, so their lifetime rests
 * with the nodes that use them and with `_kept`, which `loadGroup` fills.
 */
#include "engine/animation/animation_library.h"

#include <fmt/core.h>

#include "engine/animation/animation_file.h"
#include "engine/runtime/diagnostics.h"
#include "engine/runtime/director.h"
#include "engine/runtime/file_source.h"

namespace engine {

AnimationLibrary::AnimationLibrary(const FileSource& files, Pictures& pictures, Diagnostics& diagnostics)
    : _files(files), _pictures(pictures), _diagnostics(diagnostics) {}

std::shared_ptr<const AnimationData> AnimationLibrary::find(std::string_view name) {
    const auto file = fileOf(name);
    if (const Group all = file ? group(*file) : nullptr) {
        const auto found = std::ranges::find(*all, name, &AnimationData::name);
        // The pointer leads to one animation but shares ownership of the whole group, so a single
        // one in use keeps its group loaded.
        if (found != all->end()) return {all, &*found};
    }
    _diagnostics.reportProblem(fmt::format("missing animation \"{}\"", name));
    return nullptr;
}

std::optional<std::string> AnimationLibrary::fileOf(std::string_view name) {
    // The index is read at the first question, and again at the next one for as long as it has
    // yielded no entries.
    if (_fileByName.empty()) {
        const auto index = core::JsonReader::parse(_files.read("resources.json").value_or(""));
        for (const auto& [animation, file] : index["animations"].members(kMostResourceEntries))
            _fileByName[animation] = file.textOr();
    }
    const auto found = _fileByName.find(name);
    return found == _fileByName.end() ? std::nullopt : std::optional(found->second);
}

bool AnimationLibrary::loadGroup(const std::string& file) {
    const Group loaded = group(file);
    if (loaded) _kept.insert(loaded);
    return loaded != nullptr;
}

// `_groups` owns nothing, so it is letting go of `_kept` that can free a group here.
void AnimationLibrary::clear() {
    _fileByName.clear();
    _groups.clear();
    _kept.clear();
}

AnimationLibrary::Group AnimationLibrary::group(const std::string& file) {
    // A group that has been released, or that failed to parse, leaves an empty weak pointer and is
    // read again.
    if (Group loaded = _groups[file].lock()) return loaded;
    auto parsed = parseAnimationFile(_files.read(file).value_or(""), _pictures);
    if (!parsed) {
        _diagnostics.reportProblem(fmt::format("cannot use the animation file {}: {}", file, parsed.error().message));
        return nullptr;
    }
    Group loaded = std::make_shared<const std::vector<AnimationData>>(std::move(*parsed));
    _groups[file] = loaded;
    return loaded;
}

AnimationLibrary& animations() {
    return director().animations();
}

}  // namespace engine
