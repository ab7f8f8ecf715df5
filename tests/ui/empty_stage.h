#pragma once

#include <gmock/gmock.h>

#include "engine/events/input.h"
#include "engine/runtime/director.h"
#include "engine/scene/layer.h"
#include "harness/harness.h"
#include "ui/services.h"

namespace ui {

/// The running game with nothing on its stage.
class EmptyStage : public testing::Test {
protected:
    EmptyStage() { changeScene(); }

    void changeScene() {
        game.director().replaceScene();
        game.step();
    }
    static CustomManager& hub() { return services().customManager; }

    harness::Harness game;
};

}  // namespace ui
