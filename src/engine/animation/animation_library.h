#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Diagnostics;
class FileSource;
class Pictures;
struct AnimationData;

/// Finds animations by name. They come in group files; a group, with its textures, stays loaded while one of its
/// animations is in use. What is missing or broken is reported to the diagnostics, naming the file.
class AnimationLibrary {
public:
    AnimationLibrary(const FileSource& files, Pictures& pictures, Diagnostics& diagnostics);

    /// Null when the animation is missing or broken.
    std::shared_ptr<const AnimationData> find(std::string_view name);

    /// The group file that holds the animation, according to the resource index.
    std::optional<std::string> fileOf(std::string_view name);
    /// Loads a group file, such as "animations/balloon.json", and keeps it until `clear`.
    bool loadGroup(const std::string& file);
    /// Forgets the index and all groups. Nodes keep the data that they have.
    void clear();

private:
    using Group = std::shared_ptr<const std::vector<AnimationData>>;

    Group group(const std::string& file);

    const FileSource& _files;
    Pictures& _pictures;
    Diagnostics& _diagnostics;
    std::map<std::string, std::string, std::less<>> _fileByName;
    std::map<std::string, Group::weak_type> _groups;
    std::set<Group> _kept;
};

/// That of the current director.
AnimationLibrary& animations();

}  // namespace engine
