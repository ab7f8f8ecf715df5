#include "player/store/time_line_data.h"

#include "player/amounts.h"
#include "player/live/server_clock.h"

namespace player {

namespace {

/// In the order of PopStamp.
constexpr std::array<std::string_view, TimeLineData::kStamps> kKeys = {
    "lastCommonPop",   "lastPopVideo",       "lastPopNewBiePack",      "lastPopChildrenPack",  "lastChildrenEvent",
    "lastCake",        "lastPopIndepenPack", "lastPopSummerPack",      "lastPopMidAutumnPack", "lastPopHalloweenPack",
    "lastPopCalendar", "lastPopCopy",        "lastPopBlackFridayPack", "lastPopChristmasPack", "lastChristmasEvent",
    "lastPopDungeon",  "lastChinesePack",    "lastValentinePack",      "lastPopSpringPack",
};

}  // namespace

void TimeLineData::initWithInfo(const core::JsonReader& saved) {
    for (std::size_t i = 0; i < kStamps; ++i) _stamps[i] = readStamp(saved[kKeys[i]]).value_or(_stamps[i]);
}

core::Json TimeLineData::getData() const {
    auto saved = core::Json::object();
    for (std::size_t i = 0; i < kStamps; ++i) saved.add(kKeys[i], _stamps[i]);
    return saved;
}

bool TimeLineData::bringBackStamps(const ServerClock& clock) {
    bool moved = false;
    for (core::Seconds& stamp : _stamps) moved |= clock.bringBack(stamp);
    return moved;
}

}  // namespace player
