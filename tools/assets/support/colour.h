#pragma once

#include <string>
#include <string_view>

namespace assets {

/// Channels run from 0 to 1.
struct Colour {
    double red = 1;
    double green = 1;
    double blue = 1;
    double alpha = 1;

    /// Reads "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
    static Colour parse(std::string_view text);

    /// Mixed with white for an amount above 0 and with black for one below; 1 and -1 go all the way.
    Colour shaded(double amount) const;
    Colour opaque() const { return {red, green, blue, 1}; }
    std::string hex() const;
};

}  // namespace assets
