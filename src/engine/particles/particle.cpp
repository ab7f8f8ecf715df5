/*
 * Gives a particle its random values at birth, moves it tick by tick and draws it with scale,
 * colour and opacity read from curves over its life. ParticleSystem owns the particles and removes
 * the dead ones after moving them.
 */
#include "engine/particles/particle.h"

#include "core/random.h"
#include "engine/graphics/draw_list.h"

namespace engine {
namespace {

float pick(Spread value, core::Random& random) {
    return random.real(value.middle - value.spread, value.middle + value.spread);
}

float between(float from, float to, float t) {
    return mix(from, to, t);
}

Tint between(Tint from, Tint to, float t) {
    return {mix(from.r, to.r, t), mix(from.g, to.g, t), mix(from.b, to.b, t)};
}

/// The value at `t`, from 0 to 1, of a list spread evenly over that range.
template <class Value>
Value along(const std::vector<Value>& values, float t) {
    // The list must not be empty, or this would wrap around. For the values 1, 2, 0 and t = 0.75
    // the place is 1.5, halfway between 2 and 0, which gives 1.
    const std::size_t last = values.size() - 1;
    const float place = t * static_cast<float>(last);
    const auto index = std::min(static_cast<std::size_t>(place), last);
    return between(values[index], values[std::min(index + 1, last)], place - static_cast<float>(index));
}

}  // namespace

// Random values are drawn in the order of the fields, then for place and speed; changing that
// order changes what a seed produces. `_picture` must come before `_scale`, which divides by its
// width: size 32 on a picture 64 wide gives 0.5, and size 0 keeps the scale at 1. The definition
// must outlive the particle, which points at its picture.
Particle::Particle(const ParticleDefinition& definition, const Launch& launch, core::Random& random)
    : _picture(&random.pick(definition.pictures)),
      _tint(random.pick(definition.tints)),
      _source(launch.source),
      _life(pick(definition.life, random)),
      _scale(definition.size.middle > 0 ? std::max(pick(definition.size, random), 0.F) / _picture->area.width : 1),
      _radial(pick(definition.radial, random)),
      _tangential(pick(definition.tangential, random)),
      _rotation(pick(definition.rotation, random)),
      _spin(pick(definition.spin, random)) {
    // With middle 90 and spread 30, a bearing of -0.5 gives 75 degrees.
    const float angle = toRadians(definition.angle.middle + definition.angle.spread * launch.bearing);
    const Vec2 direction{std::cos(angle), std::sin(angle)};
    _position = {pick({0, definition.area.x}, random), pick({0, definition.area.y}, random)};
    _position += direction * pick(definition.radius, random);
    _velocity = direction * pick(launch.speed, random);
}

void Particle::advance(float seconds, Vec2 gravity, float drag) {
    Vec2 acceleration = gravity;
    // At the origin there is no outward direction, and normalising would divide by zero.
    if ((_radial != 0 || _tangential != 0) && _position != Vec2{}) {
        const Vec2 outward = _position / _position.length();
        acceleration += outward * _radial + Vec2{-outward.y, outward.x} * _tangential;
    }
    // Dividing slows the particle without turning it round, however strong the drag, where
    // subtracting could overshoot.
    _velocity = (_velocity + acceleration * seconds) / (1 + drag * seconds);
    _position += _velocity * seconds;
    _age += seconds;
}

void Particle::draw(const ParticleDefinition& definition, DrawList& list, DrawState state) const {
    // Dead particles are gone by now, so `_age` is below `_life` and t does not pass 1.
    const float t = _age / _life;
    const float scale = _scale * along(definition.scales, t);
    const float heading = definition.aligned ? -toDegrees(std::atan2(_velocity.y, _velocity.x)) : 0;
    // The emitter's present place gives way to the one at birth, so the particle stays behind when
    // the emitter moves on.
    if (definition.trails) state.transform.origin = _source;
    state.transform = state.transform * Transform::of(_position, heading + _rotation + _spin * _age, {scale, scale});
    state.tint = state.tint * _tint * along(definition.colors, t);
    state.tint.a *= std::clamp(along(definition.opacities, t), 0.F, 1.F);
    state.blend = definition.blend;
    list.add(_picture->frame, _picture->area, state);
}

}  // namespace engine
