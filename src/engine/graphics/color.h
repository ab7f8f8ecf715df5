#pragma once

#include <cstdint>

namespace engine {

/// Full opacity; opacities run from 0 to this.
inline constexpr float kOpaque = 255;

/// A colour with straight (not premultiplied) alpha.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    /// `Color::hex(0xff8800)` is orange.
    static constexpr Color hex(std::uint32_t rgb) {
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb)};
    }
    static constexpr Color grey(std::uint8_t level) { return {level, level, level}; }
    constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }

    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

/// Factors from 0 to 1 by which a picture's channels are multiplied when it is drawn.
struct Tint {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Tint of(Color color) {
        return {color.r / kOpaque, color.g / kOpaque, color.b / kOpaque, color.a / kOpaque};
    }

    friend constexpr Tint operator*(Tint x, Tint y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
};

enum class Blend : std::uint8_t { normal, additive };

}  // namespace engine
