#pragma once

#include "board/grid/struct_obj_info.h"

/// What everything is worth.
namespace board::scores {

/// The worth of a piece itself: for each hit on most obstacles, and for an animal that a booster or a sweep takes.
constexpr int valueOf(Obs type, ArrowType arrowType) {
    using enum Obs;
    if (core::isAnimal(type)) {
        if (arrowType == ArrowType::none) return 10;
        return arrowType == ArrowType::cross ? 200 : 150;
    }
    switch (type) {
        case special: return 500;
        case carrot: return 10000;
        case catstone: return 400;
        case cabbage:
        case rat:
        case fish:
        case ice:
        case grass:
        case gamecoin:
        case hamster: return 100;
        default: return 0;
    }
}

/// A run of `size` cells that leaves `made`, before the cascade multiplies it.
constexpr int ofRun(ArrowType made, int size) {
    switch (made) {
        case ArrowType::none: return 30;
        case ArrowType::cross: return 10 * (size - 1) + 30;
        case ArrowType::colourBomb: return 10 * (size - 1) + 50;
        default: return 50;
    }
}

struct Line {
    /// For each animal reached.
    int single;
    /// For the line, if it reached any piece.
    int total;
};

constexpr Line ofLine(LineMode mode) {
    switch (mode) {
        case LineMode::combined: return {30, 200};
        case LineMode::crossAndLine: return {35, 0};
        default: return {15, 150};
    }
}

inline constexpr int kCross = 200;
inline constexpr int kCrossAnimal = 20;
inline constexpr int kCrossAndCrossCentre = 1500;
inline constexpr int kCrossAndCrossAnimal = 40;
inline constexpr int kCrossAndLineHalf = 500;
inline constexpr int kColourBomb = 300;
inline constexpr int kColourBombWithSpecial = 2000;
inline constexpr int kLinkedAnimal = 25;
inline constexpr int kLeastSweptAnimal = 50;
inline constexpr int kBubble = 1000;
inline constexpr int kBubbleUnderLine = 1500;
inline constexpr int kWeb = 1000;
inline constexpr int kBonusMove = 3000;

}  // namespace board::scores
