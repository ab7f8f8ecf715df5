/*
 * Creates particle systems from definitions read once per name, and keeps finished ones idle
 * beside their definition. createParticle() takes an idle system or makes one, restarts it, and
 * with `autoRecycle` has recycle() put it back.
 */
#include "boardview/registries/particle_manager.h"

#include "core/log.h"
#include "engine/particles/particle_system.h"

namespace boardview {

using engine::ParticleSystem;

ParticleManager::ParticleManager() = default;
ParticleManager::~ParticleManager() = default;

std::unique_ptr<ParticleSystem> ParticleManager::getParticle(std::string_view name) {
    return std::make_unique<ParticleSystem>(effectOf(name).definition);
}

ParticleSystem& ParticleManager::createParticle(std::string_view name, Vec2 position, int z, Node& parent,
                                                bool autoRecycle) {
    Effect& effect = effectOf(name);
    if (effect.idle.empty()) effect.idle.push_back(getParticle(name));
    auto& system = static_cast<ParticleSystem&>(parent.addChild(std::move(effect.idle.back()), z));
    effect.idle.pop_back();
    system.setPosition(position);
    system.restart();
    if (autoRecycle) {
        ++_getCount;
        // The captured reference stays valid as effects are added, because a map does not move its
        // elements and none is erased here.
        system.onFinished([this, &system, &effect] { recycle(system, effect); });
    } else {
        // A pooled system may still carry the handler of its last use, which would recycle it
        // against the caller's wish.
        system.onFinished({});
    }
    return system;
}

void ParticleManager::printCount() const {
    core::log("particleCount\t{}\t{}", _getCount, _recycleCount);
}

ParticleManager::Effect& ParticleManager::effectOf(std::string_view name) {
    if (const auto found = _effects.find(name); found != _effects.end()) return found->second;
    return _effects[std::string(name)] = {engine::ParticleDefinition::load(name), {}};
}

void ParticleManager::recycle(ParticleSystem& system, Effect& effect) {
    ++_recycleCount;
    system.stopAllActions();
    system.setRotation(0);
    system.setColor(engine::kWhite);
    effect.idle.push_back(system.detach());
}

}  // namespace boardview
