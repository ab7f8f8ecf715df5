/*
 * Builds the countdown plate in steps that call one another: an activity becomes a function for
 * the seconds left, that becomes a function for the words, and the plate shows the words.
 * Functions are passed instead of values, so the text keeps up with the clock.
 */
#include "screens/events/common/event_countdown.h"

#include "player/services.h"
#include "res/events.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace ui;

constexpr engine::Size kPlateSize{300, 44};
constexpr float kClockSide = 50;
constexpr float kHelpSide = 54;
constexpr TextLook kTimeLook = kOutlined.sized(23).fitting(kPlateSize.width - 76);

}  // namespace

core::Seconds timeLeftOf(player::ActivityType activity) {
    return services().player.calendar.getRemainTime(activity);
}

std::string eventTimeText(core::Seconds remaining) {
    // 0 already reads as over, though the event screens close only below 0.
    if (remaining <= 0) return text(res::text::event_expire);
    return text(res::text::ends_in, countdownText(remaining, 2 * core::kDay));
}

engine::Node& addCountdownPlate(engine::Node& parent, engine::Vec2 at, std::function<std::string()> words,
                                Callback onHelp) {
    engine::Node& plate = addPill(parent, at, res::PLATE, kPlateSize);
    addPicture(plate, {8 - kPlateSize.width / 2, 0}, res::CLOCK, kClockSide);
    addLiveText(plate, {2, 0}, std::move(words), kTimeLook);
    // Without a callback there is no button. Its centre at x = 146 lies 4 inside the plate's right
    // end.
    if (onHelp) addIconButton(plate, {kPlateSize.width / 2 - 4, -1}, res::HELP, std::move(onHelp), kHelpSide);
    return plate;
}

engine::Node& addEventCountdown(engine::Node& parent, engine::Vec2 at, std::function<core::Seconds()> remaining,
                                Callback onHelp) {
    // `remaining` moves into the closure that the text keeps, so it outlives this call.
    return addCountdownPlate(
        parent, at, [remaining = std::move(remaining)] { return eventTimeText(remaining()); }, std::move(onHelp));
}

engine::Node& addEventCountdown(engine::Node& parent, engine::Vec2 at, player::ActivityType activity, Callback onHelp) {
    return addEventCountdown(
        parent, at, [activity] { return timeLeftOf(activity); }, std::move(onHelp));
}

}  // namespace screens
