#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/random.h"

namespace monkey {

/// A save record that no game has written.
struct ForgedRecord {
    std::string plainRecord;
    /// What is wrong with it, for the journal.
    std::string what;
};

/// A number of a record, under `key` (or in a list under it), that reads as a time of this century, when a game could
/// have stamped it; no count or id that a game keeps comes near. A time counted from the start of an event's period
/// is no stamp, and a period that the server dates long ago makes it as large as one.
constexpr std::int64_t kEarliestStamp = 1'000'000'000;
constexpr std::int64_t kLatestStamp = 4'000'000'000;
bool isStamp(std::string_view key, std::int64_t number);

/// The plain save record with one or two of the faults that a stranger's server can put into a cloud copy, and one
/// level further on, so that a game at the same level takes it over its own profile. None unless the record is one.
std::optional<ForgedRecord> forge(std::string_view plainRecord, core::Random& random);

}  // namespace monkey
