#pragma once

#include "server/calendar/calendar.h"

namespace server {

class Setting;

// The calendar's entries in a settings file. Each reader refuses what the game could not play.

int readLevel(const Setting& level);
int readAmount(const Setting& amount);
/// The members "from", "every" and "lasts" of an entry.
Schedule readSchedule(const Setting& entry);

Activity readActivity(const Setting& entry);
Pack readPack(const Setting& entry);
Task readTask(const Setting& entry);
Note readNote(const Setting& entry);

}  // namespace server
