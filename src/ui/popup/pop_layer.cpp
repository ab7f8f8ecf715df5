#include "ui/popup/pop_layer.h"

#include <utility>

#include "engine/actions/actions.h"
#include "engine/runtime/director.h"
#include "ui/kit/placing.h"
#include "ui/motion/action_model.h"
#include "ui/services.h"

namespace ui {

using namespace engine::act;

Panel& PopLayer::addPanel(engine::Size size, std::string_view title, const PanelLook& look) {
    Panel& panel = placeAt(add<Panel>(size, title, look), {});
    panel.onClose([this] { closeLayer(); });
    return panel;
}

// The entrance waits, hidden, for the popup's pictures, which would otherwise all be decoded in the frame where it
// first shows.
void PopLayer::onEnter() {
    BaseLayer::onEnter();
    _enableClose = true;
    _pictures = engine::director().bringPictures(*this, [this] { enter(); });
    if (_pictures) setVisible(false);
}

void PopLayer::enter() {
    if (std::exchange(_pictures, {})) setVisible(true);
    if (_hasEnterSound) services().audioManager.playAudioByKey(core::AudioType::bump);
    if (!_enterAction) _bouncingPart->setScale(0);
    _bouncingPart->run(sequence(_enterAction.value_or(actionModel::getPopInAction()), call([this] { StartFunc(); })));
}

bool PopLayer::closeLayer() {
    if (!_enableClose) return false;
    if (_pictures) enter();  // closed before its pictures came
    _enableClose = false;
    // An action that is started from another begins at the next tick, and dies with the popup if the scene goes first.
    const auto finishNextTick = [this] { run(call([this] { finishClosing(); })); };
    run(sequence(_closeAction.value_or(actionModel::getPopOutAction()), call(finishNextTick)));
    return true;
}

void PopLayer::finishClosing() {
    CloseFunc();
    removeFromParent();
}

void PopLayer::CloseFunc() {
    services().customManager.decLayerGray({}, this);
}

bool PopLayer::onKeyBackClicked() {
    closeLayer();
    return true;
}

}  // namespace ui
