/*
 * Converts colours between hexadecimal text and channels from 0 to 1, and shades them in between.
 */
#include "assets/support/colour.h"

#include <algorithm>
#include <cmath>

#include "assets/support/error.h"

namespace assets {

Colour Colour::parse(std::string_view text) {
    const bool isShort = text.size() == 4 || text.size() == 5;
    const bool isLong = text.size() == 7 || text.size() == 9;
    if (!(isShort || isLong) || text[0] != '#' || text.find_first_not_of("0123456789abcdefABCDEF", 1) != text.npos) {
        fail("'{}' is not a colour", text);
    }
    // One digit is divided by 15 and two by 255, so #f80 and #ff8800 give the same channels: 8/15
    // equals 136/255.
    const std::size_t digits = isShort ? 1 : 2;
    const auto channel = [&](std::size_t index) {
        const std::size_t at = 1 + index * digits;
        // Only alpha can be absent, and a colour without it is opaque.
        if (at >= text.size()) return 1.0;
        return std::stoi(std::string(text.substr(at, digits)), nullptr, 16) / (isShort ? 15.0 : 255.0);
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

Colour Colour::shaded(double amount) const {
    const auto mix = [&](double channel) {
        // An amount of -0.5 takes a channel from 0.8 to 0.4, and one beyond 1 or -1 counts as 1 or
        // -1.
        return std::lerp(channel, amount > 0 ? 1.0 : 0.0, std::min(std::abs(amount), 1.0));
    };
    return {mix(red), mix(green), mix(blue), alpha};
}

std::string Colour::hex() const {
    const auto byte = [](double channel) { return fmt::format("{:02x}", std::lround(channel * 255)); };
    return fmt::format("#{}{}{}{}", byte(red), byte(green), byte(blue), alpha < 1 ? byte(alpha) : "");
}

}  // namespace assets
