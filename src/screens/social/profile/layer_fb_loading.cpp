/*
 * Shows a spinner over a line of text and closes itself when EVENT_CLOSE_FBLOADING arrives.
 */
#include "screens/social/profile/layer_fb_loading.h"

#include "engine/events/events.h"
#include "frame/constants/event_names.h"
#include "res/social.h"
#include "screens/social/widgets/parts.h"
#include "ui/kit.h"

namespace screens {

using namespace ui;

LayerFBLoading::LayerFBLoading() {
    Panel& panel = addPanel({554, 302}, text(res::text::Connect), {.closeButton = false});
    addSpinner(panel, {0, 22}, res::FRIENDS_LOADING, 84);
    addText(panel, {0, -68}, text(res::text::FB_LOADING), kBody.sized(28).fitting(460));
    // The panel has no close button and the back key does nothing here, so the popup stays until
    // this event is sent.
    keep(engine::events().on(frame::EVENT_CLOSE_FBLOADING, [this] { closeLayer(); }));
}

}  // namespace screens
