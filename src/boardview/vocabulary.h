#pragma once

#include "board/grid/geometry.h"
#include "core/audio_type.h"
#include "core/obs_collection.h"
#include "engine/actions/actions.h"
#include "engine/scene/handle.h"
#include "engine/scene/node.h"

namespace engine {
class Animation;
class AtlasLabel;
class ParticleSystem;
class Sprite;
}  // namespace engine

namespace boardview {

// The words of the layers below that nearly every file of this one uses.
namespace act = engine::act;
using core::AudioType;
using core::Obs;
using engine::Action;
using engine::Animation;
using engine::Handle;
using engine::Node;
using engine::Size;
using engine::Sprite;
using engine::Vec2;

constexpr Vec2 toVec2(board::Point point) {
    return {point.x, point.y};
}

/// The centre of a cell in board points, which are those of the object layer.
constexpr Vec2 placeOf(board::Cell cell) {
    return toVec2(board::centreOf(cell));
}

/// The clockwise turn that makes a picture which points right point along `way`; 0 for no way at all.
float headingOf(Vec2 way);

void playSound(AudioType sound);

/// A new child that shows `picture` with its centre at `position`.
Sprite& addSprite(Node& parent, std::string_view picture, Vec2 position = {}, int z = 0);

}  // namespace boardview
