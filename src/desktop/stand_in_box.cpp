/*
 * Brings every way of leaving a box to one place: the close button, the back key and complete()
 * all remove it from its parent, and onExit() then tells the listener whether it was completed.
 */
#include "desktop/stand_in_box.h"

#include <utility>

#include "ui/kit/placing.h"
#include "ui/popup/layer_grey.h"

namespace desktop {

StandInBox::StandInBox(OnLeave onLeave) : _onLeave(std::move(onLeave)) {
    add<ui::LayerGrey>();
}

ui::Panel& StandInBox::addPanel(engine::Size size, std::string_view title) {
    ui::Panel& panel = ui::placeAt(add<ui::Panel>(size, title), {});
    panel.onClose([this] { removeFromParent(); });
    return panel;
}

void StandInBox::complete() {
    // Must be set before the removal, which leads to onExit() reading it.
    _isCompleted = true;
    removeFromParent();
}

bool StandInBox::onKeyBackClicked() {
    removeFromParent();
    return true;
}

void StandInBox::onExit() {
    BaseLayer::onExit();
    // The listener is taken out before it is called, so a second exit finds none.
    if (const OnLeave onLeave = std::exchange(_onLeave, nullptr)) onLeave(_isCompleted);
}

}  // namespace desktop
