#pragma once

#include <string>
#include <vector>

#include "board/cell.h"

namespace screens {

/// What the tutorial of a level shows.
struct Lesson {
    /// What happens beside the swipe or, for the grass, in place of it.
    enum class Twist { none, hamsters, grass, octopus, deer };

    /// The level whose boards these are: all Christmas levels share those of the first.
    int level = 0;
    /// The names of the boards, which are shown in turn.
    std::vector<std::string> boards;
    board::Cell from;
    board::Cell to;
    /// Extra seconds for the outcome to be seen.
    float linger = 0;
    Twist twist = Twist::none;
};

Lesson lessonOf(int level);

}  // namespace screens
