#pragma once

namespace core {

/// The side of one board cell, in points.
inline constexpr int gridSize = 64;
/// One animation frame, in seconds. Animation delays are written as multiples of it.
inline constexpr float flashFrameInterval = 1.0F / 24;
/// Stands for an unlimited count or distance.
inline constexpr int UNLIMITNUMBER = 9999999;

}  // namespace core
