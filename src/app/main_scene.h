#pragma once

#include "engine/scene/layer.h"

namespace app {

/// The first scene of every launch.
class MainScene : public engine::Scene {
public:
    MainScene();
};

}  // namespace app
