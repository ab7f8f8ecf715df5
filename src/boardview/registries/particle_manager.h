#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "boardview/vocabulary.h"

namespace engine {
struct ParticleDefinition;
}

namespace boardview {

/// Hands out particle effects by their `res::particle` name. Each definition is read once.
class ParticleManager {
public:
    ParticleManager();
    ~ParticleManager();

    /// A new system, which is never pooled.
    std::unique_ptr<engine::ParticleSystem> getParticle(std::string_view name);
    /// A running child of `parent`. With `autoRecycle` it is kept for the next use when it has finished.
    engine::ParticleSystem& createParticle(std::string_view name, Vec2 position, int z, Node& parent,
                                           bool autoRecycle = true);

    void printCount() const;

private:
    struct Effect {
        std::shared_ptr<const engine::ParticleDefinition> definition;
        std::vector<std::unique_ptr<Node>> idle;
    };

    Effect& effectOf(std::string_view name);
    void recycle(engine::ParticleSystem& system, Effect& effect);

    std::map<std::string, Effect, std::less<>> _effects;
    int _getCount = 0;
    int _recycleCount = 0;
};

}  // namespace boardview
