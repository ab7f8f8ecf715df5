#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "boardview/vocabulary.h"
#include "engine/graphics/sprite_frame.h"

namespace boardview {

/// The still pictures of pieces, overlays and targets, by id.
class ObjectManager {
public:
    /// Nothing for an id that has no picture.
    static std::optional<std::string_view> getIconObjName(Obs id);
    /// Null for an id that has no picture.
    static std::unique_ptr<Sprite> getIconObject(Obs id);
    /// A new child of `parent`, which is blank for an id that has no picture.
    static Sprite& addIcon(Node& parent, Obs id, Vec2 position = {}, int z = 0);

    /// Loads the sheets of the board and its display, which then stay for the whole run.
    void loadSheets();

private:
    std::vector<engine::SpriteFrame> _sheets;
};

}  // namespace boardview
