/*
 * Loads, saves and brings back the popup stamps in one shared walk over a table of keys, so all
 * three use the same names.
 */
#include "player/store/time_line_data.h"

#include "player/save/archive.h"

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
    Archive archive(saved, stampClocks(_context));
    bringBackStamps(archive);
}

core::Json TimeLineData::getData() {
    Archive archive;
    bringBackStamps(archive);
    return std::move(archive).result();
}

void TimeLineData::bringBackStamps(Archive& archive) {
    // The index ties a key to a PopStamp: 2 is newBiePack, stored as lastPopNewBiePack. An entry
    // inserted in only one of the two lists would file the later stamps under a neighbour's key.
    for (std::size_t i = 0; i < kStamps; ++i) archive.stamp(kKeys[i], _stamps[i], StampClock::server);
}

}  // namespace player
