#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/result.h"
#include "tour/stop.h"

namespace tour {

/// The stops whose full name, "<area>/<name>", holds one of the words; all of them when there is no word.
Stops itinerary(const std::vector<std::string>& words);

/// Draws one stop, in a game of its own, into `folder`.
core::Result<> photograph(const Stop& stop, harness::Options options, const std::filesystem::path& folder);

}  // namespace tour
