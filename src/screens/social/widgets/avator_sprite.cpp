/*
 * Draws a frame once and swaps the picture inside it whenever a refresh finds that another one is
 * due. onRefresh decides between the game avatar, the Facebook photo and the placeholder.
 * showPicture and showFile carry that out, and both note the result in _shown, so a refresh that
 * changes nothing leaves the nodes alone.
 */
#include "screens/social/widgets/avator_sprite.h"

#include "engine/events/events.h"
#include "engine/graphics/pictures.h"
#include "frame/constants/event_names.h"
#include "frame/resource/outside_pictures.h"
#include "player/services.h"
#include "res/social.h"
#include "screens/social/widgets/parts.h"
#include "ui/kit.h"

namespace screens {
namespace {

/// As shares of the frame's side.
constexpr float kPictureShare = 0.84F;
constexpr float kSpinnerShare = 0.45F;

}  // namespace

AvatorSprite::AvatorSprite(player::Card card, float side)
    : _info(std::move(card)), _avator(ui::addGroup(*this, {side / 2, side / 2})) {
    // The pictures take their size from width(), so this has to come before onRefresh.
    setContentSize({side, side});
    setAnchor({0.5F, 0.5F});
    setCascadeOpacity(true);
    ui::addPicture(*this, {}, isOwn(*_info) ? res::AVATOR_FRAME_SELF : res::AVATOR_FRAME_LEADERBOARD, side);
    onRefresh();
    keep(engine::events().on(frame::EVENT_FACEBOOK_REFRESH_PICS, [this] { onRefresh(); }));
}

void AvatorSprite::onRefresh() {
    const std::string& path = _info->getFacebookPicPath();
    if (!_info->isLogin() || path.empty()) return showPicture(_info->getGamePicPath());
    // While the photo cannot be loaded the placeholder stands in, and each later refresh event
    // tries the file again.
    if (!showFile(path)) showPicture(std::string(res::HEAD_PORTRAIT));
}

void AvatorSprite::showPicture(const std::string& picture) {
    // Stores the new picture and compares the old one in a single step. A placeholder that is
    // already up keeps its spinner turning undisturbed.
    if (std::exchange(_shown, picture) == picture) return;
    _avator.removeAllChildren();
    ui::addPicture(_avator, {}, picture, width() * kPictureShare);
    if (picture == res::HEAD_PORTRAIT) addSpinner(_avator, {}, res::FBLOADING, width() * kSpinnerShare);
}

bool AvatorSprite::showFile(const std::string& path) {
    if (_shown == path) return true;
    const engine::SpriteFrame photo = engine::pictures().outside(path, frame::kPhotoSlot);
    if (!photo.texture) return false;
    // Noted only once the texture is there. Noting it earlier would make the next call take a
    // failed load for a photo on show.
    _shown = path;
    _avator.removeAllChildren();
    _avator.add<engine::Sprite>(photo).setContentSize({width() * kPictureShare, height() * kPictureShare});
    return true;
}

AvatorSprite& addAvatar(engine::Node& parent, engine::Vec2 at, player::Card card, float side) {
    return ui::placeAt(parent.add<AvatorSprite>(std::move(card), side), at);
}

AvatorSprite& addAvatar(engine::Node& parent, engine::Vec2 at, const player::PlayerInfo& card, float side) {
    player::Identity& me = ui::services().player.userData.identity;
    // Another player's card is copied to the heap, so the sprite does not depend on how long the
    // caller's object lives.
    return addAvatar(parent, at, isOwn(card) ? player::ownCard(me) : std::make_shared<player::PlayerInfo>(card), side);
}

}  // namespace screens
