#pragma once

#include <string>
#include <string_view>

namespace player {

struct PackConfig;

/// What travels with a purchase to the store and back: tokens joined by commas.
struct PurchasePayload {
    /// The row that a poster sold. Product ids are shared between packs, so the id alone does not tell.
    const PackConfig* pack = nullptr;
    /// Bought in the weekend sale.
    bool inDiscount = false;
    /// How many units of unlimited energy come with it.
    int unlimitUnits = 0;

    /// What the game itself never sends asks for nothing.
    static PurchasePayload parse(std::string_view text);
    std::string text() const;
};

}  // namespace player
