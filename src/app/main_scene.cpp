#include "app/main_scene.h"

#include "frame/layout/layout_util.h"
#include "screens/map/cover/layer_loading.h"

namespace app {

MainScene::MainScene() {
    frame::layoutParentCenter(add<screens::LayerLoading>(true));
}

}  // namespace app
