#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "assets/source/line.h"
#include "assets/support/colour.h"

namespace assets {

/// An animation as its source describes it: parts and pictures go by name.
struct Rig {
    struct Part {
        std::string name;
        std::string picture;
        std::string parent;
        Pair at;
        Pair pivot;
        Pair scale;
        double rotate = 0;
        double opacity = 1;
        Colour colour;
        double z = 0;
        bool additive = false;
    };

    struct Key {
        double time = 0;
        std::string ease;
        std::vector<double> numbers;
        std::string picture;
    };

    struct Track {
        std::vector<Key> keys;
        double phase = 0;       ///< how late it runs in a looping movement
        bool isCopied = false;  ///< from another movement: new keys replace its keys instead of joining them
    };

    struct Movement {
        std::string name;
        double length = 0;
        bool loop = false;
        std::map<std::pair<std::string, std::string>, Track> tracks = {};  ///< by part and property
        std::multimap<double, std::string> events = {};
    };

    std::string name;
    std::string where;
    Pair size;
    std::vector<Part> parts;
    std::vector<Movement> movements;
};

}  // namespace assets
