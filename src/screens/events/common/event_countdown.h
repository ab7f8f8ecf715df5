#pragma once

#include <functional>
#include <string>

#include "core/clock.h"
#include "engine/scene/node.h"
#include "player/live/live_records.h"
#include "ui/callback.h"

namespace screens {

/// The time left of the event's window; below 0 once it is over or no longer announced.
core::Seconds timeLeftOf(player::ActivityType activity);

/// "Ends in 2d 05:00:00", "Ends in 29:00:00" under two days, and from 0 on the word that the event is over.
std::string eventTimeText(core::Seconds remaining);

/// A plate, 300 points wide, with a clock and the text that `words` answers, asked each frame. With `onHelp` it has
/// a help button at its right end.
engine::Node& addCountdownPlate(engine::Node& parent, engine::Vec2 at, std::function<std::string()> words,
                                ui::Callback onHelp = {});
/// The plate with the `eventTimeText` of what `remaining` answers.
engine::Node& addEventCountdown(engine::Node& parent, engine::Vec2 at, std::function<core::Seconds()> remaining,
                                ui::Callback onHelp = {});
engine::Node& addEventCountdown(engine::Node& parent, engine::Vec2 at, player::ActivityType activity,
                                ui::Callback onHelp = {});

}  // namespace screens
