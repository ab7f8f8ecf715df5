#pragma once

#include "assets/output/name_table.h"
#include "assets/output/output_folder.h"
#include "assets/support/cache.h"

namespace assets {

/// What the steps of one build share.
struct Build {
    Path sources;
    Path emojiFile;
    Cache cache;
    OutputFolder output;
    NameTable names = {};
};

}  // namespace assets
