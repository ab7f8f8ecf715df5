#include "app/main_scene.h"

#include "engine/actions/actions.h"
#include "frame/layout/layout_util.h"
#include "screens/map/cover/layer_loading.h"

namespace app {
namespace {

constexpr engine::Color kSky = engine::Color::hex(0x58c4f7);
/// The window opens on plain sky, so that its first frame need not wait for the cover's large pictures to load.
constexpr float kSkySeconds = 0.05F;

}  // namespace

MainScene::MainScene() {
    using namespace engine::act;
    add<engine::ColorLayer>(kSky).run(sequence(delay(kSkySeconds), removeSelf()));
    auto& cover = frame::layoutParentCenter(add<screens::LayerLoading>(true));
    cover.setVisible(false);
    cover.run(sequence(delay(kSkySeconds), show()));
}

}  // namespace app
