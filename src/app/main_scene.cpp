#include "app/main_scene.h"

#include "engine/runtime/director.h"
#include "frame/layout/layout_util.h"
#include "screens/map/cover/layer_loading.h"

namespace app {
namespace {

constexpr engine::Color kSky = engine::Color::hex(0x58c4f7);

}  // namespace

/// The window opens on plain sky, and the cover shows once its large pictures, decoded aside, are on the card.
MainScene::MainScene() {
    auto& sky = add<engine::ColorLayer>(kSky);
    auto& cover = frame::layoutParentCenter(add<screens::LayerLoading>(true));
    _coverPictures = engine::director().bringPictures(cover, [&sky, &cover] {
        cover.setVisible(true);
        sky.removeFromParent();
    });
    if (_coverPictures) cover.setVisible(false);
}

}  // namespace app
