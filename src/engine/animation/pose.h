#pragma once

#include <vector>

#include "engine/animation/animation_data.h"
#include "engine/graphics/draw_list.h"

namespace engine {

/// Where every part of an animation is at one moment.
class Pose {
public:
    void rest(const AnimationData& data);
    /// Changes what the movement has tracks for to how they have it at `time`.
    void apply(const AnimationData& data, const Movement& movement, float time);
    void draw(const AnimationData& data, DrawList& list, const DrawState& state);

private:
    std::vector<PartPose> _parts;
    std::vector<DrawState> _states;
};

}  // namespace engine
