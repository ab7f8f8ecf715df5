/*
 * Implements the small helpers that the board's views share for headings, sounds and sprites.
 */
#include "boardview/vocabulary.h"

#include "engine/scene/sprite.h"
#include "ui/services.h"

namespace boardview {

float headingOf(Vec2 way) {
    // atan2 counts counterclockwise, hence the minus: {0, 1}, straight up, gives -90.
    return -engine::toDegrees(std::atan2(way.y, way.x));
}

void playSound(AudioType sound) {
    ui::services().audioManager.playAudioByKey(sound);
}

Sprite& addSprite(Node& parent, std::string_view picture, Vec2 position, int z) {
    auto& sprite = parent.addAt<Sprite>(z, picture);
    sprite.setPosition(position);
    return sprite;
}

}  // namespace boardview
