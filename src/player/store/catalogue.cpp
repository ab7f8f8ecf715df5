/*
 * Holds the table of festival packs and answers what a pack contains, which row is on offer and
 * what a product costs. Lookups walk the table and return pointers into it, or null when no row
 * fits. Prices are gathered from the same rows, together with the newbie pack, the calendar and
 * the diamond packs, so a cost is changed in the row itself. Several rows may sell one store
 * product, and those rows must agree on its cost.
 */
#include "player/store/catalogue.h"

namespace player {

// Built on the first call and kept until the program ends, so pointers to its rows stay valid.
// Rows of a pack are numbered from 1 without gaps, and getOfferedPack() relies on this: it takes a
// pack without a row 2 for one with a single row.
const std::vector<PackConfig>& packConfigs() {
    using enum FestivalType;
    using enum core::ToolType;
    // One store product for rows of three packs, which differ in their tools and coins but not in
    // cost.
    constexpr std::string_view kPack999 = "hullabaz_festival_pack_999";

    // clang-format off
    static const std::vector<PackConfig> rows = {
        // pack, row, item, cost, origin, diamonds, coins, tools
        {superPack, 1, "super_pack", 99, 300, 25, 0, {{forceremove, 1}, {arrowsetting, 1}, {moveadd5, 1}}},
        {superPack, 2, "christmaspack_1", 199, 600, 75, 0, {{forceremove, 2}, {arrowsetting, 2}, {energy5, 3}}},
        {superPack, 3, "christmaspack_2", 499, 1500, 225, 0, {{forceremove, 3}, {moveadd5, 2}, {energy30, 2}}},

        {blackFriday, 1, "super_pack_2", 499, 1900, 250, 20000, {{forceremove, 3}, {moveadd5, 3}}},
        {valentinePack, 1, kPack999, 999, 4000, 525, 50000, {{forceremove, 8}, {arrowsetting, 8}}},
        {indepenPack, 1, "newyear_pack", 299, 800, 100, 0, {{forceremove, 3}, {arrowsetting, 3}, {moveadd5, 1}}},
        {newyearPack, 1, "newyear_pack", 299, 1000, 50, 2000, {{forceremove, 2}, {moveadd5, 2}, {energy30, 4}}},

        {chrismasPack, 1, "festival_pack_299", 299, 1000, 100, 0, {{forceremove, 2}, {arrowsetting, 3}, {moveadd5, 2}}},
        {chrismasPack, 2, "newyear_pack", 299, 1000, 100, 15000, {{forceremove, 3}, {arrowsetting, 2}}},
        {chrismasPack, 3, "super_pack_2", 499, 1800, 225, 0, {{forceremove, 5}, {moveadd5, 4}, {arrowsetting, 5}}},
        {chrismasPack, 4, "super_pack_1", 199, 600, 75, 5000, {{forceremove, 2}, {arrowsetting, 1}}},

        {springPack, 1, "super_pack_2", 499, 1700, 225, 24000, {{forceremove, 3}, {arrowsetting, 3}}},
        {springPack, 2, "super_pack_1", 199, 600, 75, 8000, {{forceremove, 1}, {arrowsetting, 1}}},
        {springPack, 3, kPack999, 999, 4000, 525, 0, {{forceremove, 8}, {moveadd5, 8}, {rearrange, 5}}},

        {ChineseyearPack, 1, "super_pack_1", 199, 600, 75, 0, {{forceremove, 1}, {moveadd5, 1}, {rearrange, 2}}},
        {ChineseyearPack, 2, kPack999, 999, 4000, 525, 0, {{forceremove, 10}, {rearrange, 10}, {arrowsetting, 10}}},

        {summerPack, 1, "newyear_pack", 299, 800, 100, 0, {{forceremove, 3}, {arrowsetting, 3}, {moveadd5, 1}}},
        {summerPack, 2, "super_pack_2", 499, 1500, 225, 0, {{forceremove, 3}, {arrowsetting, 3}, {moveadd5, 3}}},
        {summerPack, 3, "festival_pack_299", 299, 900, 100, 10000, {{forceremove, 3}, {arrowsetting, 3}}},

        {midAutumnPack, 1, "newyear_pack", 299, 800, 100, 12000, {{forceremove, 3}, {moveadd5, 1}}},
        {midAutumnPack, 2, "super_pack_2", 499, 1500, 225, 12000, {{forceremove, 3}, {moveadd5, 3}}},

        {halloween, 1, "festival_pack_299", 299, 900, 100, 10000, {{forceremove, 3}, {arrowsetting, 3}}},
        {halloween, 2, "super_pack_2", 499, 1500, 225, 12000, {{forceremove, 3}, {moveadd5, 3}}},
        {halloween, 3, "newyear_pack", 299, 1000, 100, 20000, {{forceremove, 2}, {moveadd5, 2}}},

        {childrenPack, 1, "super_pack_1", 199, 500, 75, 0, {{forceremove, 1}, {moveadd5, 1}, {energy30, 1}}},
        {childrenPack, 2, "newyear_pack", 299, 800, 100, 0, {{forceremove, 3}, {arrowsetting, 3}, {moveadd5, 1}}},
        {childrenPack, 3, "super_pack_2", 499, 1400, 225, 0, {{forceremove, 3}, {arrowsetting, 3}, {energy30, 3}}},

        {easterPack, 1, "christmaspack_1", 199, 500, 50, 0,
         {{forceremove, 1}, {rearrange, 1}, {arrowsetting, 1}, {moveadd5, 1}}},
        {easterPack, 2, "newyear_pack", 299, 800, 100, 0,
         {{forceremove, 1}, {rearrange, 1}, {arrowsetting, 1}, {energy30, 1}}},
        {easterPack, 3, "christmaspack_2", 499, 1400, 200, 0,
         {{forceremove, 3}, {rearrange, 3}, {arrowsetting, 3}, {energy30, 2}}},
        {easterPack, 4, "black5_pack", 999, 2500, 350, 0,
         {{forceremove, 6}, {rearrange, 6}, {arrowsetting, 6}, {moveadd5, 3}}},
    };
    // clang-format on
    return rows;
}

// Copies the tools and then adds coins and diamonds, even when their number is 0. The first super
// pack gives five entries: three tools, 0 coins and 25 diamonds. Callers must cope with an entry
// of zero.
std::vector<Goods> packGoods(const PackConfig& pack) {
    std::vector<Goods> goods = pack.tool;
    goods.push_back({core::ToolType::coin, pack.coinNum});
    goods.push_back({core::ToolType::diamond, pack.diamond});
    return goods;
}

const PackConfig* getPackConfig(FestivalType pack, int row) {
    for (const auto& config : packConfigs()) {
        if (config.pack == pack && config.row == row) return &config;
    }
    // Reached for a pack that has no rows as well as for a row past its last.
    return nullptr;
}

const PackConfig* getOfferedPack(FestivalType pack, int row) {
    // A pack with a single row gives it whatever row is asked for: blackFriday with row 3 gives
    // its row 1. A pack with more rows takes the number as it is, so superPack with row 4 gives
    // null.
    return getPackConfig(pack, getPackConfig(pack, 2) ? row : 1);
}

// Matches posters to packs by name, since the two enums are separate types. The default covers
// posters that stand for no pack; it also keeps the compiler quiet about a new pack poster, which
// needs its own case here.
std::optional<FestivalType> packOf(ActivityPosterType poster) {
    switch (poster) {
        case ActivityPosterType::blackFriday: return FestivalType::blackFriday;
        case ActivityPosterType::newyearPack: return FestivalType::newyearPack;
        case ActivityPosterType::ChineseyearPack: return FestivalType::ChineseyearPack;
        case ActivityPosterType::valentinePack: return FestivalType::valentinePack;
        case ActivityPosterType::easterPack: return FestivalType::easterPack;
        case ActivityPosterType::superPack: return FestivalType::superPack;
        case ActivityPosterType::springPack: return FestivalType::springPack;
        case ActivityPosterType::childrenPack: return FestivalType::childrenPack;
        case ActivityPosterType::indepenPack: return FestivalType::indepenPack;
        case ActivityPosterType::summerPack: return FestivalType::summerPack;
        case ActivityPosterType::midAutumnPack: return FestivalType::midAutumnPack;
        case ActivityPosterType::halloween: return FestivalType::halloween;
        case ActivityPosterType::christmasPack: return FestivalType::chrismasPack;
        default: return std::nullopt;
    }
}

// The keys are views and own no text, so the product ids must outlive the map. Those of the
// festival packs do, as their table is static.
std::map<std::string_view, Cents> getPriceTable() {
    std::map<std::string_view, Cents> prices{{newbiePack.itemId, newbiePack.cost},
                                             {calendarConfig.item, calendarConfig.cost}};
    // Both product ids of a diamond pack get the same price, and the assignment replaces a price
    // already entered for either.
    for (const auto& pack : diamondConfig) prices[pack.itemId] = prices[pack.extraItemId] = pack.cost;
    // Unlike the assignment above, emplace keeps the price that is already there. "newyear_pack"
    // stands in eight rows at 299 and makes one entry; were one of them to differ, the first row
    // would decide.
    for (const auto& pack : packConfigs()) prices.emplace(pack.item, pack.cost);
    return prices;
}

// Builds the whole table anew on each call, so a caller with many products does better to take
// getPriceTable() once. An unknown product costs 999 instead of failing, which is also the price
// of real packs, so that result does not show that the product is listed.
Cents getPrice(std::string_view productId) {
    constexpr Cents kUnlistedPrice = 999;
    const auto prices = getPriceTable();
    const auto found = prices.find(productId);
    return found == prices.end() ? kUnlistedPrice : found->second;
}

}  // namespace player
