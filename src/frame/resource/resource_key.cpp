/*
 * Looks pictures up by id and puts each texture found into the key's set. Both node builders go
 * through this lookup, so a released key leaves them with an empty frame.
 */
#include "frame/resource/resource_key.h"

#include "engine/graphics/pictures.h"

namespace frame {

engine::SpriteFrame ResourceKey::getCCSpriteFrame(std::string_view id) {
    if (!isValid()) return {};
    engine::SpriteFrame frame = engine::pictures().frame(id);
    // The set orders shared pointers, so fetching a texture twice keeps one entry.
    if (frame) _bound->insert(frame.texture);
    return frame;
}

std::unique_ptr<engine::Sprite> ResourceKey::getCCSprite(std::string_view id) {
    return std::make_unique<engine::Sprite>(getCCSpriteFrame(id));
}

std::unique_ptr<engine::NineSlice> ResourceKey::getCCScale9Sprite(std::string_view id, const engine::Rect& insets) {
    auto sprite = std::make_unique<engine::NineSlice>(getCCSpriteFrame(id));
    if (!insets.empty()) sprite->setCenter(insets);
    return sprite;
}

}  // namespace frame
