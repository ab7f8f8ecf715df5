#pragma once

#include "core/result.h"

namespace app {

struct Options;

/// Opens the window and plays until the player quits.
core::Result<> run(const Options& options);

}  // namespace app
