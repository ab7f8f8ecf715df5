#pragma once

#include <string>
#include <vector>

namespace frame {

/// A list of resources, by their names in the resource index.
struct ResourceConfig {
    std::vector<std::string> images;
    /// Sprite sheets.
    std::vector<std::string> plists;
    std::vector<std::string> audios;
    /// Animations.
    std::vector<std::string> spines;
};

}  // namespace frame
