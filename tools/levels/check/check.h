#pragma once

#include <span>
#include <string>
#include <vector>

#include "levels/catalogue.h"

namespace levels {

/// What is wrong with one record on its own; a line for each breach.
std::vector<std::string> findBreaches(const board::LevelConfig& config, bool isGuide);

/// The breaches of every record, each led by its name, and what is wrong between them: gaps, shared layouts, and
/// tutorials whose two boards do not fit each other.
std::vector<std::string> checkCatalogue(std::span<const Record> records);

}  // namespace levels
