#pragma once

#include <string>
#include <vector>

#include "core/json.h"
#include "engine/runtime/director.h"
#include "engine/runtime/file_source.h"
#include "preview/contact_sheet.h"

namespace preview {

using Names = std::vector<std::string>;

/// Puts built resources on a windowless stage and takes snapshots of them, which are good while the studio lives.
/// Each call takes names, shell patterns and (for pictures) areas, and fails on one that matches nothing.
class Studio {
public:
    Studio(const std::string& resources, int frameCount);

    std::vector<Exhibit> shootPictures(const Names& patterns);
    std::vector<Exhibit> shootAnimations(const Names& patterns);
    std::vector<Exhibit> shootParticles(const Names& patterns);

private:
    Names select(const std::string& section, const Names& patterns) const;
    /// Takes a snapshot of a node in the middle of the stage, with nothing else showing.
    Snapshot shoot(engine::Node& node);
    Snapshot caption(const std::string& text);

    engine::FolderSource _files;
    engine::Director _director;
    engine::Scene& _scene;
    core::JsonReader _index;
    int _frameCount;
};

}  // namespace preview
