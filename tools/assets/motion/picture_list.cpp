/*
 * Numbers pictures by name as they are first asked for and writes them out in that same order, so
 * a number is an index into the written list.
 */
#include "assets/motion/picture_list.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "assets/support/error.h"

namespace assets {

int PictureList::numberOf(const std::string& name) {
    if (name == "-") return -1;
    if (!_index.contains(name)) fail("there is no picture '{}'", name);
    // For a new name the search ends at the size, which is the next free number: with three names
    // held, it gets 3.
    const auto number = std::ranges::find(_names, name) - _names.begin();
    if (number == std::ssize(_names)) _names.push_back(name);
    return static_cast<int>(number);
}

nlohmann::json PictureList::toJson() const {
    auto list = nlohmann::json::array();
    for (const std::string& name : _names) {
        const auto& [texture, rect, offset] = _index.at(name);
        list.push_back({{"texture", texture},
                        {"rect", {rect.x, rect.y, rect.width, rect.height}},
                        {"offset", {offset.x, offset.y}}});
    }
    return list;
}

}  // namespace assets
