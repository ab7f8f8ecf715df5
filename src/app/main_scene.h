#pragma once

#include "core/subscription.h"
#include "engine/scene/layer.h"

namespace app {

/// The first scene of every launch.
class MainScene : public engine::Scene {
public:
    MainScene();

private:
    core::Subscription _coverPictures;
};

}  // namespace app
