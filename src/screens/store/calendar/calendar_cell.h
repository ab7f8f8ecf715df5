#pragma once

#include "engine/scene/nine_slice.h"

namespace screens {

/// One day of the calendar pass, with its gift.
class CalendarCell : public engine::NineSlice {
public:
    static constexpr engine::Size kSize{81, 94};

    /// Days are counted from 0. Today's cell is framed.
    CalendarCell(int dayIndex, bool isToday);

    /// Answers the tick.
    engine::Node& markClaimed();
    void markMissed();
};

}  // namespace screens
