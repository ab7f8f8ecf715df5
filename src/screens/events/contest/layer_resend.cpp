/*
 * Asks whether to repeat a request. Retry runs its callback and leaves the popup open, so it can
 * be tapped again; the event closes it without a callback, and cancel closes it and leaves
 * `onCancel` for CloseFunc.
 */
#include "screens/events/contest/layer_resend.h"

#include "engine/events/events.h"
#include "frame/constants/event_names.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace ui;

constexpr engine::Size kPanelSize{540, 410};
constexpr engine::Size kMessageSize{460, 170};
constexpr float kButtonsY = -112;

}  // namespace

LayerResend::LayerResend(Callback onRetry, Callback onCancel, std::string_view message) {
    // The tag lets others find an open popup before they add a second.
    setTag(frame::LayerTag::layerResend);
    Panel& panel = addPanel(kPanelSize, text(res::text::remind), {.closeButton = false});
    auto& box = addInset(panel, {0, 46}, kMessageSize);
    addPicture(box, {-154, 2}, res::SENDGIRL);
    addText(box, {64, 2}, message, kBody.within({300, 140}));

    const auto cancel = [this, onCancel = std::move(onCancel)] {
        // Only the tap that really starts the closing sets the callback. This relies on CloseFunc
        // running after closeLayer has returned.
        if (closeLayer()) _afterClose = onCancel;
    };
    const auto retry = [this, onRetry = std::move(onRetry)] {
        if (isCloseEnable()) onRetry();
    };
    addButton(panel, {-114, kButtonsY}, {.text = text(res::text::cancel), .color = ButtonColor::blue}, cancel);
    addButton(panel, {114, kButtonsY}, {.text = text(res::text::retry)}, retry);
    keep(engine::events().on(frame::EVENT_CLOSE_RESEND, [this] { closeLayer(); }));
}

void LayerResend::CloseFunc() {
    PopLayer::CloseFunc();
    if (_afterClose) _afterClose();
}

}  // namespace screens
