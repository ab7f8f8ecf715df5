#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/placed_frame.h"

namespace engine {

/// A duration that never ends.
inline constexpr float kEndless = -1;

/// A value that each particle draws for itself: `middle`, give or take `spread`.
struct Spread {
    float middle = 0;
    float spread = 0;
};

/// How an effect's particles are born, move and look; docs/assets.md explains the values.
struct ParticleDefinition {
    std::vector<PlacedFrame> pictures{};
    std::size_t count = 0;
    /// Seconds of emission; 0 is one burst of `count`.
    float duration = 0;
    float rate = 0;

    Spread life{}, size{}, radius{}, angle{}, speed{}, radial{}, tangential{}, rotation{}, spin{};
    Vec2 area{};
    Vec2 gravity{};
    float drag = 0;

    /// Spread evenly over a particle's life. None of the lists is empty.
    std::vector<float> scales{1};
    std::vector<float> opacities{1};
    std::vector<Tint> colors{Tint{}};
    std::vector<Tint> tints{Tint{}};
    Blend blend = Blend::normal;
    bool aligned = false;
    bool trails = false;

    /// Reads "particles/<name>.json". One that is missing or broken is reported, and emits nothing.
    static std::shared_ptr<const ParticleDefinition> load(std::string_view name);
};

}  // namespace engine
