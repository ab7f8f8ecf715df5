/*
 * Posts fixed refresh events through the sendEvent that the concrete presenter supplies.
 */
#include "player/presenter.h"

#include "frame/constants/event_names.h"

namespace player {

void Presenter::updateLayerMainFrame() {
    sendEvent(frame::EVENT_UPDATE_LAYERMAINFRAME);
}

void Presenter::updateMainFrameIcon() {
    sendEvent(frame::EVENT_REFRESH_MAINFRAMEICON);
}

}  // namespace player
