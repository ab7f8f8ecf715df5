#include "frame/resource/resource_key.h"

#include "engine/animation/animation.h"
#include "engine/animation/animation_library.h"
#include "engine/graphics/pictures.h"

namespace frame {

engine::SpriteFrame ResourceKey::getCCSpriteFrame(std::string_view id) {
    if (!isValid()) return {};
    engine::SpriteFrame frame = engine::pictures().frame(id);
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

std::unique_ptr<engine::AtlasLabel> ResourceKey::getCCLabelAtlas(std::string_view id, std::string_view text,
                                                                 float itemWidth, float itemHeight, char startChar) {
    return std::make_unique<engine::AtlasLabel>(getCCSpriteFrame(id), text, engine::Size{itemWidth, itemHeight},
                                                startChar);
}

std::unique_ptr<engine::Animation> ResourceKey::getSkeletonAnimation(std::string_view id) {
    const auto data = isValid() ? engine::animations().find(id) : nullptr;
    if (data) _bound->insert(data);
    return std::make_unique<engine::Animation>(data);
}

}  // namespace frame
