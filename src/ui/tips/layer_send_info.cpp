/*
 * Builds a speech bubble that runs as a popup with its own entrance and closing actions. The end
 * of the entrance and a touch both call `closeLayer`, which acts on the first call alone; the
 * caller's callback then runs from `CloseFunc`.
 */
#include "ui/tips/layer_send_info.h"

#include "ui/hub/roles.h"
#include "ui/kit.h"
#include "ui/popup/layer_grey.h"

namespace ui {
namespace {

constexpr engine::Size kBubbleSize{500, 116};
constexpr engine::Vec2 kFigurePlace{-246, 14};
constexpr float kFigureSide = 144;
constexpr engine::Vec2 kTextPlace{26, 3};
constexpr TextLook kTextLook = kBody.sized(24).within({400, 86});

bool isChristmasLevel() {
    // The lookup may find no such layer, and then the usual figure is shown.
    const auto* display = services().customManager.getLayerByTag<LevelDisplay>(frame::LayerTag::layerBackground);
    return display && display->isChristmasLevel();
}

}  // namespace

LayerSendInfo::LayerSendInfo(std::string_view message, Callback onClose, float delay) : _onClose(std::move(onClose)) {
    setContentSize(kBubbleSize);
    setCascadeOpacity(true);
    addFrame(*this, {}, res::SENDBOTTOM, kBubbleSize);
    addPicture(*this, kFigurePlace, isChristmasLevel() ? res::CHRISTMASPIG : res::SENDGIRL, kFigureSide);
    addText(*this, kTextPlace, message, kTextLook);

    // `PopLayer::enter` sets the scale to 0 only when there is no enter action, so it has to be
    // done here.
    setScale(0);
    setEnterAction(actionModel::getSendTipOnEnterAction(delay, [this] { closeLayer(); }));
    setCloseAction(actionModel::getSendTipCloseAction());
    swallowTouches(*this, [this] { closeLayer(); });
}

void LayerSendInfo::CloseFunc() {
    // The base version is left out on purpose: it lowers a dimmer, and this bubble comes without
    // one.
    if (_onClose) _onClose();
}

}  // namespace ui
