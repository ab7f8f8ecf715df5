/*
 * Draws a bell that swings from its hook, with a glow behind it only while its state is `reached`.
 * The constructor and `changeTo` both keep to that rule, and a non-null `_light` means that the
 * glow is there.
 */
#include "screens/events/christmas/bell_sprite.h"

#include "player/events/christmas_info.h"
#include "res/christmas.h"
#include "res/ui.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace ui;
using player::MilestoneState;

/// The hook lies near the top of the picture.
constexpr engine::Vec2 kHook{0.5F, 0.9F};
constexpr float kLightSide = 128;

std::string_view pictureOf(MilestoneState state) {
    switch (state) {
        case MilestoneState::locked: return res::UNAVAILABLEBELL;
        case MilestoneState::reached: return res::AVAILABLEBELL;
        case MilestoneState::claimed: return res::GOTBELL;
    }
    return res::UNAVAILABLEBELL;
}

}  // namespace

BellSprite::BellSprite(int bell, MilestoneState state) : _state(state) {
    setContentSize({kSide, kSide});
    setAnchor(engine::anchor::kCenter);
    _picture = &addPicture(*this, {}, pictureOf(state), kSide);
    _picture->setAnchor(kHook);
    // The anchor puts the turning point at the hook, so the picture is raised by (0.9 - 0.5) * 96
    // = 38.4 to stay centred in the sprite.
    placeAt(*_picture, {0, (kHook.y - 0.5F) * kSide});
    // The top bell swings first and widest.
    _picture->run(actionModel::getBellShake(player::ChristmasInfo::kBells - bell));
    if (state == MilestoneState::reached) createBackLight();
}

void BellSprite::changeTo(MilestoneState state) {
    _state = state;
    _picture->setPicture(pictureOf(state));
    if (_light && state != MilestoneState::reached) {
        _light->removeFromParent();
        // Cleared so that a later return to `reached` makes a new glow.
        _light = nullptr;
    } else if (!_light && state == MilestoneState::reached) {
        createBackLight();
    }
}

void BellSprite::createBackLight() {
    _light = &addGlow(*this, {}, kLightSide);
    // Below 0, so the glow lies behind the picture although it is added later.
    _light->setZOrder(-1);
}

}  // namespace screens
