#pragma once

#include <any>
#include <optional>
#include <string_view>

#include "core/tool_type.h"

namespace engine {
class Events;
}

namespace ui {

/// The events between screens that `frame`'s constants do not name.
inline constexpr std::string_view EVENT_TOUCH_DOOR = "Event_TouchDoor";
inline constexpr std::string_view EVENT_HIDE_TOP = "hideTop";
inline constexpr std::string_view EVENT_RESET_TOUCH_INFO = "resetTouchInfo";
inline constexpr std::string_view EVENT_BACKGROUND_CHECK_STATE = "BackGroundCheckState";

/// The payloads, which a listener reads with `event.as<T>()`.
struct IconRefresh {
    bool withReCreate = false;
};
struct MapRefresh {
    /// None for the page of the current level.
    std::optional<int> page{};
};
/// The counters of the map's display that another screen stands in for.
struct HiddenCounters {
    bool coins = false;
    bool diamonds = false;
};
enum class MapIcon { mail, signin };
enum class MapMove { moveNext, movePre };
/// What the level's display does next: the tutorial asks for the first when it leaves, the target banner for the
/// second.
enum class LevelCue { showTargetLayer, showInit };

/// Posts the events through which screens refresh one another. Listeners have run when a poster returns.
class EventPosters {
public:
    explicit EventPosters(engine::Events& events) : _events(events) {}

    void sendEvent(std::string_view name, const std::any& payload = {}) const;

    void updateLayerMainFrame() const;
    /// EVENT_REFRESH_MAINFRAMEICON with an IconRefresh.
    void updateMainFrameIcon(bool withReCreate = false) const;
    /// EVENT_REFRESH_MAINFRAMEMAP with a MapRefresh.
    void refreshMap(std::optional<int> page = {}) const;
    /// EVENT_REFRESH_ICONHIDE with the MapIcon.
    void hideIcon(MapIcon icon) const;
    /// EVENT_HIDE_TOP with the HiddenCounters; without any, both show again.
    void hideTop(HiddenCounters hidden = {}) const;
    /// EVENT_TOUCH_DOOR with the MapMove.
    void changeMap(MapMove move) const;

    /// EVENT_BACKGROUND_CHECK_STATE with the LevelCue.
    void cueLevel(LevelCue cue) const;
    void endBuyResumeCounting() const;
    void pauseGame() const;

    void RefreshAdd() const;

    void closeResend() const;
    void sendWatchComplete() const;

private:
    engine::Events& _events;
};

}  // namespace ui
