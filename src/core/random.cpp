/*
 * Makes a 64-bit seed from two readings of the system's random device.
 */
#include "core/random.h"

#include <random>

namespace core {

std::uint64_t Random::freshSeed() {
    std::random_device device;
    // Widened first, since a 32-bit value cannot be shifted by 32.
    return std::uint64_t{device()} << 32 | device();
}

}  // namespace core
