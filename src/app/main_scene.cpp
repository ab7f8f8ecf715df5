#include "app/main_scene.h"

namespace app {
namespace {

constexpr engine::Color kSky = engine::Color::hex(0x8fd3f4);

}  // namespace

MainScene::MainScene() {
    add<engine::ColorLayer>(kSky);
}

}  // namespace app
