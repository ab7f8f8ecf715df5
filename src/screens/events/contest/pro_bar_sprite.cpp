/*
 * Shows a team's points as the height of liquid in a bottle. The caller feeds riseTowards in small
 * steps, which moves `_points` and has showPoints lay out the clip, the surface and the number
 * from that one value.
 */
#include "screens/events/contest/pro_bar_sprite.h"

#include <algorithm>

#include "engine/particles/particle_system.h"
#include "engine/scene/clip.h"
#include "res/contest.h"
#include "res/hud.h"
#include "screens/events/contest/team_look.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace ui;

constexpr engine::Size kSize{140, 280};
constexpr engine::Size kLiquidSize{120, 190};
constexpr engine::Vec2 kLiquidCorner{10, 8};
/// Even an empty bottle shows its team's colour.
constexpr float kLeastDepth = 40;
constexpr float kNumberRise = 24;

}  // namespace

ProBarSprite::ProBarSprite(player::Team team) {
    setContentSize(kSize);
    setAnchor(engine::anchor::kCenter);
    addPicture(*this, {}, res::VS_BOTTLE);
    // Only the clip's height changes later; the liquid's picture and the bubbles inside it stay as
    // they are and are cut off at the surface.
    _liquid = &add<engine::RectClip>(kLiquidSize);
    _liquid->setPosition(kLiquidCorner);
    addPicture(*_liquid, {}, lookOf(team).liquid);
    _liquid->add<engine::ParticleSystem>(res::particle::bubble).setPosition(kLiquidSize.width / 2, 0);
    _surface = &addPicture(*this, {}, lookOf(team).surface);
    addPicture(*this, {}, res::VS_BOTTLE_SHINE);
    _number = &addText(*this, {}, "", kOutlined.sized(30).fitting(kLiquidSize.width - 4));
    showPoints();
}

// A `percent` of 1 adds at most 300,000 points. The call that arrives already returns false, as
// does one with a total at or below what is shown.
bool ProBarSprite::riseTowards(std::int64_t total, double percent) {
    const auto destination = static_cast<double>(total);
    if (_points >= destination) return false;
    _points = std::min(_points + percent / 100 * kFullPoints, destination);
    showPoints();
    return _points < destination;
}

void ProBarSprite::showPoints() {
    // 15,000,000 points give a depth of 115, with the surface at 123 and the number at 147. Above
    // a full bottle the depth stays 190 while the number goes on counting.
    const float depth =
        engine::mix(kLeastDepth, kLiquidSize.height, static_cast<float>(std::min(_points / kFullPoints, 1.0)));
    _liquid->setContentSize({kLiquidSize.width, depth});
    _surface->setPositionY(kLiquidCorner.y + depth);
    _number->setPositionY(kLiquidCorner.y + depth + kNumberRise);
    _number->setText(std::to_string(shownPoints()));
}

}  // namespace screens
