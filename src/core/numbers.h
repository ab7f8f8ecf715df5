#pragma once

#include <concepts>
#include <limits>
#include <type_traits>

namespace core {

/// Division that rounds towards minus infinity: floorDiv(-1, 9) is -1.
template <std::signed_integral A, std::signed_integral B>
constexpr std::common_type_t<A, B> floorDiv(A dividend, B divisor) {
    const bool roundedUp = dividend % divisor != 0 && (dividend < 0) != (divisor < 0);
    return dividend / divisor - (roundedUp ? 1 : 0);
}

/// The remainder of floorDiv, which has the divisor's sign: floorMod(-1, 9) is 8.
template <std::signed_integral A, std::signed_integral B>
constexpr std::common_type_t<A, B> floorMod(A dividend, B divisor) {
    const auto rest = dividend % divisor;
    return rest != 0 && (rest < 0) != (divisor < 0) ? rest + divisor : rest;
}

/// The value of type To that is nearest to `value`.
template <std::signed_integral To, std::signed_integral From>
constexpr To saturate(From value) {
    if (value > std::numeric_limits<To>::max()) return std::numeric_limits<To>::max();
    if (value < std::numeric_limits<To>::min()) return std::numeric_limits<To>::min();
    return static_cast<To>(value);
}

/// The number behind an enumerator.
template <class Enum>
requires std::is_enum_v<Enum>
constexpr int toInt(Enum value) {
    return static_cast<int>(value);
}

}  // namespace core
