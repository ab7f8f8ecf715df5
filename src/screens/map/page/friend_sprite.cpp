/*
 * Stacks a player's picture and a frame in a square node.
 */
#include "screens/map/page/friend_sprite.h"

#include "player/profile/player_info.h"
#include "res/map.h"
#include "ui/kit.h"

namespace screens {
namespace {

constexpr float kPictureShare = 0.86F;

}  // namespace

FriendSprite::FriendSprite(const player::PlayerInfo* card, float side) {
    setAnchor(engine::anchor::kCenter);
    setContentSize({side, side});
    // The frame is added last to lie over the picture's edge: at a side of 100 the picture is 86
    // wide.
    ui::addPicture(*this, {}, card ? ui::avatarPicture(card->getAvatar()) : res::UNLOCK_QUESTION, side * kPictureShare);
    ui::addPicture(*this, {}, res::AVATOR_FRAME_LEADERBOARD, side);
}

}  // namespace screens
