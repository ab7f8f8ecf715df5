#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/random.h"
#include "engine/particles/particle.h"
#include "engine/scene/node.h"

namespace engine {

/// Emits the particles of one effect from its position, starting with its first tick on stage. It has finished when
/// the emission is over and the last particle has died.
class ParticleSystem : public Node {
public:
    /// Reads the effect's file; for an effect that is shown often, load the definition once instead.
    explicit ParticleSystem(std::string_view name);
    explicit ParticleSystem(std::shared_ptr<const ParticleDefinition> definition);

    /// Starts afresh, with no particles and the values of the definition.
    void restart();
    /// Ends the emission; the particles live on.
    void stop() { _emitting = false; }

    /// Seconds of emission, counted from its start, or `kEndless`.
    void setDuration(float seconds) { _duration = seconds; }
    void setGravity(Vec2 gravity) { _gravity = gravity; }
    /// Of the particles born from now on.
    void setSpeed(float speed) { _speed.middle = speed; }

    /// Called once each time the system finishes; it may restart, detach or remove the node.
    void onFinished(std::function<void()> handler) { _onFinished = std::move(handler); }
    void removeWhenFinished();

    bool isFinished() const { return _finished; }
    std::size_t particleCount() const { return _particles.size(); }

protected:
    void update(float seconds) override;
    void draw(DrawList& list, const DrawState& state) override;

private:
    void emit(float seconds);
    void addParticle(Vec2 source);

    std::shared_ptr<const ParticleDefinition> _definition;
    std::vector<Particle> _particles;
    core::Random _random{0};
    std::function<void()> _onFinished;
    /// Where on the screen the emitter was a tick ago; nothing before its first tick.
    std::optional<Vec2> _lastSource;
    Vec2 _gravity;
    Spread _speed;
    float _duration = 0;
    float _elapsed = 0;
    float _bearing = 0;
    /// The fraction of a particle that the rate has earned so far.
    float _owed = 0;
    bool _emitting = false;
    bool _finished = false;
};

}  // namespace engine
