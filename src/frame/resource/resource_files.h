#pragma once

#include "engine/runtime/file_source.h"

namespace platform {
class FileUtil;
}

namespace frame {

/// Lets the engine find its files along the game's search order.
class ResourceFiles final : public engine::FileSource {
public:
    explicit ResourceFiles(const platform::FileUtil& files) : _files(files) {}

    std::optional<std::string> locate(std::string_view name) const override;
    /// Through the game's file gate, since a patch's files lie in the data folder.
    std::optional<std::string> read(std::string_view name) const override;

private:
    const platform::FileUtil& _files;
};

}  // namespace frame
