#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "assets/picture/picture_index.h"

namespace assets {

/// The pictures that one animation or particle file uses, numbered in the order of their first use.
class PictureList {
public:
    explicit PictureList(const PictureIndex& index) : _index(index) {}

    /// The picture's number, or -1 for "-". Fails when there is no such picture.
    int numberOf(const std::string& name);

    nlohmann::json toJson() const;

private:
    const PictureIndex& _index;
    Words _names;
};

}  // namespace assets
