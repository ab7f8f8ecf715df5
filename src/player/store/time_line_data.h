#pragma once

#include <array>

#include "core/clock.h"
#include "core/json.h"

namespace player {

class Archive;
struct Context;

/// What the popup scheduler keeps a cool-down for.
enum class PopStamp {
    common,
    video,
    newBiePack,
    childrenPack,
    childrenEvent,
    cake,
    indepenPack,
    summerPack,
    midAutumnPack,
    halloweenPack,
    calendar,
    copy,
    blackFridayPack,
    christmasPack,
    christmasEvent,
    dungeon,
    chinesePack,
    valentinePack,
    springPack,
};

/// The server time at which the scheduler last showed each popup; -1 for never.
class TimeLineData {
public:
    static constexpr std::size_t kStamps = static_cast<std::size_t>(PopStamp::springPack) + 1;

    explicit TimeLineData(const Context& context) : _context(context) { _stamps.fill(-1); }

    /// A stamp that `saved` lacks stays as it is.
    void initWithInfo(const core::JsonReader& saved);
    core::Json getData();
    /// Loads, saves or brings back the stamps, as the archive does.
    void bringBackStamps(Archive& archive);

    core::Seconds& operator[](PopStamp stamp) { return _stamps[static_cast<std::size_t>(stamp)]; }

    /// A new player gets a wider gap between offers. Not saved.
    bool isNewBie() const { return _isNewBie; }
    void setIsNewBie(bool isNewBie) { _isNewBie = isNewBie; }

private:
    const Context& _context;
    std::array<core::Seconds, kStamps> _stamps;
    bool _isNewBie = false;
};

}  // namespace player
