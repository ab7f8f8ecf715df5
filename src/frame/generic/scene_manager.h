#pragma once

#include "frame/generic/base_scene.h"

namespace frame {

class UIPopupManager;

/// Works on the running scene of a game made of BaseScenes.
namespace SceneManager {

void enterScene(std::unique_ptr<BaseScene> scene);
/// Null when the running scene is no BaseScene.
BaseLayer* getCurSceneLayer(BaseScene::LayerType type);
/// Ends the running scene with its popups, loads and back-key chain. Only between frames.
void cleanCurScene(UIPopupManager& popups);

}  // namespace SceneManager
}  // namespace frame
