#pragma once

#include <fmt/core.h>

#include <string>

#include "player/amounts.h"

namespace ui {

/// "$4.99". Prices are US dollars in every language.
inline std::string priceText(player::Cents price) {
    return fmt::format("${}.{:02}", price / 100, price % 100);
}

}  // namespace ui
