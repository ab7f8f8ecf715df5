#include "ui/hub/dimmer_stack.h"

#include <algorithm>

#include "core/numbers.h"
#include "engine/runtime/director.h"
#include "frame/constants/layer_tag.h"
#include "ui/popup/layer_grey.h"

namespace ui {
namespace {

using frame::LayerTag;

constexpr int kBaseZOrder = 100;
/// Room for the dimmer and one popup.
constexpr int kZOrderStep = 2;
constexpr int kToolGreyZOrder = 6;
/// Of the tool grey's own node. Opacity does not pass on to its colour layer, which dims as a popup's dimmer does.
constexpr float kToolGreyOpacity = 153;

template <class T>
T* childOf(const engine::Node* parent, LayerTag tag) {
    return parent ? parent->childByTag<T>(core::toInt(tag)) : nullptr;
}

/// A popup that has outlived the one before it lies more than one step above the dimmer. Popups are on the odd steps.
int highestPopupZOrder(const LayerGrey& dimmer) {
    int highest = dimmer.zOrder();
    for (const engine::Node* layer : dimmer.parent()->children()) {
        if (layer->zOrder() % kZOrderStep != 0) highest = std::max(highest, layer->zOrder());
    }
    return highest;
}

/// The z-order that the dimmer goes back to when `closing` leaves. That is `saved`, the one it had under the popup
/// before, unless popups opened over `closing` are still open: then it stays under the newest, above all the others.
int zOrderAfterClose(const LayerGrey& dimmer, int saved, const engine::Node* closing) {
    int newest = saved;
    int above = 0;
    for (const engine::Node* layer : dimmer.parent()->children()) {
        if (layer == closing || layer->zOrder() <= saved || layer->zOrder() % kZOrderStep == 0) continue;
        newest = std::max(newest, layer->zOrder());
        ++above;
    }
    return above > 1 ? newest - 1 : saved;
}

}  // namespace

int DimmerStack::addLayerGray(float opacity) {
    LayerGrey* dimmer = getLayerGray();
    if (dimmer) {
        _layerGreyPreZorder.push_back(dimmer->zOrder());
        dimmer->setZOrder(std::max(dimmer->zOrder() + kZOrderStep, highestPopupZOrder(*dimmer) + 1));
    } else {
        dimmer = &_director.runningScene()->addAt<LayerGrey>(lastSavedZOrder() + kZOrderStep);
        _layerGreyPreZorder.clear();
    }
    dimmer->setColorLayerOpacity(opacity);
    return dimmer->zOrder();
}

void DimmerStack::decLayerGray(std::optional<float> opacity, const engine::Node* closing) {
    LayerGrey* dimmer = getLayerGray();
    if (_layerGreyPreZorder.empty()) {
        if (dimmer) dimmer->removeFromParent();
        return;
    }
    const int saved = _layerGreyPreZorder.back();
    _layerGreyPreZorder.pop_back();
    if (!dimmer) return;
    dimmer->setZOrder(zOrderAfterClose(*dimmer, saved, closing));
    if (opacity) dimmer->setColorLayerOpacity(*opacity);
}

LayerGrey* DimmerStack::getLayerGray() const {
    return childOf<LayerGrey>(_director.runningScene(), LayerTag::layerGrey);
}

int DimmerStack::lastSavedZOrder() const {
    return _layerGreyPreZorder.empty() ? kBaseZOrder : _layerGreyPreZorder.back();
}

void DimmerStack::addToolGray() {
    engine::Node* display = getLayerBackground();
    if (!display || getToolGray() || getLayerGray()) return;
    LayerGrey& toolGrey = display->addAt<LayerGrey>(kToolGreyZOrder, false);
    toolGrey.setTag(core::toInt(LayerTag::toolGray));
    toolGrey.setOpacity(kToolGreyOpacity);
}

LayerGrey* DimmerStack::getToolGray() const {
    return childOf<LayerGrey>(getLayerBackground(), LayerTag::toolGray);
}

void DimmerStack::removeToolGray() {
    if (LayerGrey* toolGrey = getToolGray()) toolGrey->removeFromParent();
}

engine::Node* DimmerStack::getLayerBackground() const {
    return childOf<engine::Node>(_director.runningScene(), LayerTag::layerBackground);
}

}  // namespace ui
