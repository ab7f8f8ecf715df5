/*
 * Builds a popup from a grid of avatars and a name field, both filled from the player's identity.
 * A tap on a cell only changes _choosed and moves the mark. touchOkFunc then writes avatar and
 * name to the identity, saves the profile, and tells the settings popup and the avatars on show.
 * Avatars are numbered from 1 throughout.
 */
#include "screens/social/profile/layer_edit_profile.h"

#include "core/text.h"
#include "frame/constants/event_names.h"
#include "player/services.h"
#include "res/social.h"
#include "screens/social/widgets/parts.h"
#include "ui/hub/roles.h"
#include "ui/kit.h"
#include "ui/kit/text_field.h"

namespace screens {
namespace {

using namespace ui;
using engine::Vec2;

constexpr std::size_t kMaxNameLength = 16;
constexpr int kColumns = 5;
constexpr Vec2 kCellPitch{94, 100};
constexpr float kFrameSide = 82;
constexpr float kAvatarSide = 70;
constexpr float kGridY = 112;
constexpr float kFieldY = -80;
constexpr float kOkY = -200;

// Rows of five fill from the top left, centred in the grid; the 0.5 balances two rows about the
// middle. Avatar 1 lands at (-188, 50), and avatar 7, in column 1 of row 1, at (-94, -50).
Vec2 placeOfAvatar(int avatar) {
    const auto column = static_cast<float>((avatar - 1) % kColumns);
    const int rowNumber = (avatar - 1) / kColumns;
    const auto row = static_cast<float>(rowNumber);
    return {(column - 2) * kCellPitch.x, (0.5F - row) * kCellPitch.y};
}

// One corner picture serves all four corners, turned by 0, 90, 180 and 270 degrees. The order of
// the corners must match those turns, since std::exchange hands out the old angle and stores the
// next.
engine::Node& addSelectionMark(engine::Node& grid) {
    constexpr float kReach = 31;
    constexpr Vec2 kCornersClockwise[] = {{-kReach, kReach}, {kReach, kReach}, {kReach, -kReach}, {-kReach, -kReach}};
    engine::Node& mark = addGroup(grid, {});
    for (float turn = 0; const Vec2 corner : kCornersClockwise) {
        addPicture(mark, corner, res::SELECTFRAME).setRotation(std::exchange(turn, turn + 90));
    }
    return mark;
}

}  // namespace

LayerEditProfile::LayerEditProfile() {
    setTag(frame::LayerTag::layerEditProfile);
    const player::Identity& me = services().player.userData.identity;
    // It opens over the settings, which it hides.
    Panel& panel = addPanel(SettingsPopup::kPanelSize, text(res::text::editprofile));
    addAvatarGrid(panel);
    // Has to follow addAvatarGrid, because selectOne moves _selectionMark, which is null until
    // then.
    selectOne(me.getIconName());

    engine::TextBox& field = addTextField(panel, {-26, kFieldY}, 400, kMaxNameLength);
    field.setText(me.getName());
    addPicture(panel, {206, kFieldY}, res::EDIT_PEN);
    // The field is read at the tap, so what gets saved is the text standing in it then.
    addButton(panel, {0, kOkY}, {.text = text(res::text::ok)}, [this, &field] { touchOkFunc(field.text()); });
}

void LayerEditProfile::addAvatarGrid(Panel& panel) {
    engine::Node& grid = addInset(panel, {0, kGridY}, {496, 226});
    for (int avatar = 1; avatar <= player::kAvatarCount; ++avatar) {
        engine::Node& cell = addGroup(grid, placeOfAvatar(avatar), {kCellPitch.x, kCellPitch.y});
        addPicture(cell, {}, avatarPicture(avatar), kAvatarSide);
        addPicture(cell, {}, res::AVATOR_FRAME_SELF, kFrameSide);
        makeTappable(cell, [this, avatar] { selectOne(avatar); });
    }
    _selectionMark = &addSelectionMark(grid);
}

void LayerEditProfile::selectOne(int avatar) {
    _choosed = avatar;
    placeAt(*_selectionMark, placeOfAvatar(avatar));
}

void LayerEditProfile::touchOkFunc(const std::string& name) {
    // A name of blanks alone leaves the popup open, as the test on it comes before closeLayer. If
    // closeLayer refuses, nothing is stored.
    if (core::trim(name).empty() || !closeLayer()) return;
    player::UserData& userData = services().player.userData;
    userData.identity.editGuideFinish();
    userData.identity.setIconName(_choosed);
    userData.identity.setName(name);
    userData.saveProfile();

    const CustomManager& hub = services().customManager;
    if (auto* settings = hub.getLayerByTag<SettingsPopup>(frame::LayerTag::layerSetting)) settings->onLogoutFb();
    // Sent after the identity has changed, so that avatars redrawing on it read the new choice.
    hub.sendEvent(frame::EVENT_FACEBOOK_REFRESH_PICS);
}

}  // namespace screens
