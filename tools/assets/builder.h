#pragma once

#include "assets/support/files.h"

namespace assets {

struct BuildPaths {
    Path sources;
    Path resources;
    Path headers;
    Path cache;
    Path emojiFile;
};

/// Brings the resources and their name headers up to date. Throws `Error` at the first fault in the sources.
void buildAssets(const BuildPaths& paths);

}  // namespace assets
