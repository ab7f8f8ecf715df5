#pragma once

#include <vector>

#include "assets/source/line.h"
#include "assets/support/files.h"

namespace assets {

/// The statements of a source file, with its loops, macros, variables and includes worked out.
std::vector<Line> readLines(const Path& file);

}  // namespace assets
