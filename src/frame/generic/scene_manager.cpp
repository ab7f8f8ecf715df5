/*
 * Passes scene changes to the director and finds the layers of the running scene.
 */
#include "frame/generic/scene_manager.h"

#include "frame/generic/ui_popup_manager.h"
#include "frame/services.h"

namespace frame::SceneManager {

void enterScene(std::unique_ptr<BaseScene> scene) {
    services().director.replaceScene(std::move(scene));
}

BaseLayer* getCurSceneLayer(BaseScene::LayerType type) {
    // The cast also gives null when no scene is running.
    const auto* scene = dynamic_cast<BaseScene*>(services().director.runningScene());
    return scene ? &scene->getLayer(type) : nullptr;
}

void cleanCurScene(UIPopupManager& popups) {
    // Popups go first, while the scene that holds them still exists.
    popups.reset();
    services().director.clearScenes();
    services().resourceManager.cancelAllAsyncLoadTasks();
    services().keyDispatcher.reset();
}

}  // namespace frame::SceneManager
