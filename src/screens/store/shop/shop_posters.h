#pragma once

#include "screens/store/shop/poster_sprite.h"

namespace screens {

/// A poster for each offer that stands now, in the order in which the carousel shows them.
std::vector<ShopPoster> makeShopPosters();

}  // namespace screens
