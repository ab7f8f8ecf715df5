#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The most entries that one list or object of a resource file holds. The catalogue's largest, its index of pictures,
/// has under a thousand, and a patch is built by the same builder.
inline constexpr std::size_t kMostResourceEntries = 1 << 16;

/// Says where the resources are, so that the application can lay patches over its package.
class FileSource {
public:
    virtual ~FileSource() = default;

    /// The path of the existing file that a name such as "images/kit.png", or an absolute path, stands for.
    virtual std::optional<std::string> locate(std::string_view name) const = 0;

    /// The whole file; nothing when it is missing or can't be read.
    virtual std::optional<std::string> read(std::string_view name) const;
};

/// The files of one folder.
class FolderSource : public FileSource {
public:
    explicit FolderSource(std::string folder) : _folder(std::move(folder)) {}

    std::optional<std::string> locate(std::string_view name) const override;

private:
    std::string _folder;
};

}  // namespace engine
