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

    /// For a call in each frame: decodes each sheet of the board and its display on the side, then sends it to the
    /// card, one after the other, and answers true once none is left.
    bool loadSheet();
    /// The pools hold on to these sheets for the whole run, but only a level needs their pixels.
    void unloadSheets();

private:
    std::vector<engine::SpriteFrame> _sheets;
    int _calls = 0;
};

}  // namespace boardview
