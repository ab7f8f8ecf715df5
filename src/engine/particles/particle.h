#pragma once

#include "engine/particles/particle_definition.h"

namespace core {
class Random;
}

namespace engine {

class DrawList;
struct DrawState;

/// One particle. It moves in its emitter's space, around the place where it was born.
class Particle {
public:
    struct Launch {
        /// Where the emitter is on the screen, which a trailing particle stays near.
        Vec2 source;
        /// From -1 to 1 across the definition's range of angles.
        float bearing;
        Spread speed;
    };

    Particle(const ParticleDefinition& definition, const Launch& launch, core::Random& random);

    void advance(float seconds, Vec2 gravity, float drag);
    bool isDead() const { return _age >= _life; }
    void draw(const ParticleDefinition& definition, DrawList& list, DrawState state) const;

private:
    const PlacedFrame* _picture;
    Tint _tint;
    Vec2 _source;
    Vec2 _position;
    Vec2 _velocity;
    float _age = 0;
    float _life;
    float _scale;
    float _radial;
    float _tangential;
    float _rotation;
    float _spin;
};

}  // namespace engine
