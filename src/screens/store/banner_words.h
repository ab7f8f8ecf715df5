#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace screens {

/// Writes a heading and a line of help on a banner picture, to the right of its figure.
void addBannerWords(engine::Node& banner, std::string_view heading, std::string_view help);

}  // namespace screens
