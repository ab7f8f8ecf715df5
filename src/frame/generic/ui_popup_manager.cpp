/*
 * Keeps handles to the popups on stage and owns those that wait. Each frame drops the handles of
 * popups that are gone and, once none is left, shows the one that has waited longest.
 */
#include "frame/generic/ui_popup_manager.h"

#include "frame/generic/scene_manager.h"
#include "frame/layout/layout_util.h"

namespace frame {
namespace {

BaseScene::LayerType layerOf(PopupType type) {
    if (type == PopupType::System) return BaseScene::LayerType::System;
    return type == PopupType::Ads ? BaseScene::LayerType::Ads : BaseScene::LayerType::Popup;
}

}  // namespace

void UIPopupManager::showPopupLayer(std::unique_ptr<BasePopupLayer> popup, bool sequential, PopupType type) {
    // A popup that isn't sequential skips the queue and may lie over others.
    if (sequential && !_popupStack.empty()) return _seqPopupList.push_back({std::move(popup), type});
    show({std::move(popup), type});
}

void UIPopupManager::show(Waiting next) {
    // Without a layer, the popup is destroyed together with next.
    if (BaseLayer* layer = SceneManager::getCurSceneLayer(layerOf(next.type))) {
        _popupStack.emplace_back(layoutParentCenter(layer->addChild(std::move(next.popup))));
    }
}

void UIPopupManager::updateFrame(float) {
    std::erase_if(_popupStack, [](const auto& popup) { return !popup; });
    if (!_popupStack.empty() || _seqPopupList.empty()) return;
    Waiting next = std::move(_seqPopupList.front());
    _seqPopupList.pop_front();
    show(std::move(next));
}

void UIPopupManager::reset() {
    _seqPopupList.clear();
    // The list is emptied before the walk, so whatever a removal sets off can't change the vector
    // being walked.
    for (const auto& popup : std::exchange(_popupStack, {})) {
        if (popup) popup->removeFromParent();
    }
}

}  // namespace frame
