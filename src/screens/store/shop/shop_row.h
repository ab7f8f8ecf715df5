#pragma once

#include <optional>
#include <string_view>

#include "ui/kit/buttons.h"

namespace screens {

inline constexpr engine::Size kShopRowSize{488, 106};

/// What one row of either shop shows.
struct ShopRow {
    std::string_view picture;
    int amount;
    int bonus;
    /// For the badge of a sale.
    std::optional<int> salePercent;
    ui::ButtonLook button;
};

/// Packs are numbered from 1, the dearest, to 5.
ShopRow diamondRow(int pack, std::optional<int> salePercent);
ShopRow coinRow(int pack);

void addShopRow(engine::Node& parent, engine::Vec2 at, const ShopRow& row, ui::Callback onBuy);

}  // namespace screens
