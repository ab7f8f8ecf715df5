#include "engine/particles/particle_system.h"

#include <bit>
#include <utility>

#include "engine/graphics/draw_list.h"
#include "engine/runtime/director.h"
#include "engine/runtime/timing.h"

namespace engine {
namespace {

/// Differs between effects that start at different times or places, yet a replayed game looks the same.
std::uint64_t seedFor(Vec2 source) {
    return core::Random(std::bit_cast<std::uint64_t>(source)).next() +
           static_cast<std::uint64_t>(director().tickCount());
}

}  // namespace

ParticleSystem::ParticleSystem(std::string_view name) : ParticleSystem(ParticleDefinition::load(name)) {}

ParticleSystem::ParticleSystem(std::shared_ptr<const ParticleDefinition> definition)
    : _definition(std::move(definition)) {
    restart();
    scheduleUpdate();
}

void ParticleSystem::restart() {
    _particles.clear();
    _lastSource.reset();
    _gravity = _definition->gravity;
    _speed = _definition->speed;
    _duration = _definition->duration;
    _elapsed = 0;
    _owed = 1;
    _emitting = true;
    _finished = false;
}

void ParticleSystem::removeWhenFinished() {
    onFinished([this] { removeFromParent(); });
}

void ParticleSystem::update(float seconds) {
    if (_finished) return;
    if (_emitting) emit(seconds);
    for (Particle& particle : _particles) particle.advance(seconds, _gravity, _definition->drag);
    std::erase_if(_particles, [](const Particle& particle) { return particle.isDead(); });
    if (_emitting || !_particles.empty()) return;
    _finished = true;
    // A copy, because the handler may replace itself or destroy the node.
    if (const auto handler = _onFinished) handler();
}

void ParticleSystem::emit(float seconds) {
    const Vec2 source = toWorld({});
    if (!_lastSource) {
        _random = core::Random(seedFor(source));
        _bearing = _random.real(-1, 1);
    }
    const Vec2 from = std::exchange(_lastSource, source).value_or(source);

    const float room = static_cast<float>(_definition->count - _particles.size());
    _owed = _duration == 0 ? room : std::min(_owed + _definition->rate * seconds, room);
    const int births = static_cast<int>(_owed);
    _owed -= static_cast<float>(births);
    // Spread over the way since the last tick, so that a fast emitter leaves a line instead of clumps.
    for (int i = 1; i <= births; ++i) {
        addParticle(mix(from, source, static_cast<float>(i) / static_cast<float>(births)));
    }
    _elapsed += seconds;
    if (_duration >= 0 && hasReached(_elapsed, _duration)) stop();
}

void ParticleSystem::addParticle(Vec2 source) {
    // Steps of the golden ratio cover the angles evenly, where chance would make a small burst lopsided.
    _bearing = std::remainder(_bearing + 2 * std::numbers::phi_v<float>, 2.F);
    _particles.emplace_back(*_definition, Particle::Launch{source, _bearing, _speed}, _random);
}

void ParticleSystem::draw(DrawList& list, const DrawState& state) {
    for (const Particle& particle : _particles) particle.draw(*_definition, list, state);
}

}  // namespace engine
