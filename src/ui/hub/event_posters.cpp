/*
 * Gives each event between screens a typed method, so that its name and payload are paired in one
 * place. All of them go through sendEvent, which wraps the payload in a std::any; a listener must
 * therefore read exactly the type posted here.
 */
#include "ui/hub/event_posters.h"

#include "engine/events/events.h"
#include "frame/constants/event_names.h"

namespace ui {

void EventPosters::sendEvent(std::string_view name, const std::any& payload) const {
    _events.post(name, payload);
}

void EventPosters::updateLayerMainFrame() const {
    sendEvent(frame::EVENT_UPDATE_LAYERMAINFRAME);
}

void EventPosters::updateMainFrameIcon(bool withReCreate) const {
    sendEvent(frame::EVENT_REFRESH_MAINFRAMEICON, IconRefresh{withReCreate});
}

void EventPosters::refreshMap(std::optional<int> page) const {
    // The optional travels inside MapRefresh, so the payload has the same type with or without a
    // page.
    sendEvent(frame::EVENT_REFRESH_MAINFRAMEMAP, MapRefresh{page});
}

void EventPosters::hideIcon(MapIcon icon) const {
    sendEvent(frame::EVENT_REFRESH_ICONHIDE, icon);
}

void EventPosters::hideTop(HiddenCounters hidden) const {
    sendEvent(EVENT_HIDE_TOP, hidden);
}

void EventPosters::changeMap(MapMove move) const {
    sendEvent(EVENT_TOUCH_DOOR, move);
}

void EventPosters::cueLevel(LevelCue cue) const {
    // The hub also posts this itself when a tutorial or banner could not be built.
    sendEvent(EVENT_BACKGROUND_CHECK_STATE, cue);
}

void EventPosters::endBuyResumeCounting() const {
    sendEvent(frame::EVENT_ENDBUY_RESUME);
}

void EventPosters::pauseGame() const {
    sendEvent(frame::EVENT_PAUSELAYER);
}

void EventPosters::RefreshAdd() const {
    sendEvent(frame::EVENT_REFRESH_ADD);
}

void EventPosters::closeResend() const {
    sendEvent(frame::EVENT_CLOSE_RESEND);
}

void EventPosters::sendWatchComplete() const {
    sendEvent(frame::EVENT_VIDEO_WATCHED);
}

}  // namespace ui
