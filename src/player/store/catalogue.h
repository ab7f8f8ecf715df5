#pragma once

#include <array>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "player/amounts.h"
#include "player/live/festival_type.h"
#include "player/store/poster_type.h"
#include "player/store/reward.h"

// Everything that the store sells. Rows are numbered from 1, as the server and analytics number them. A product id is
// a price point of the phone's store, not a pack: packs of one price share it.

namespace player {

inline constexpr int kShopRows = 5;

struct DiamondPack {
    std::string_view itemId;
    std::string_view extraItemId;  ///< The same pack during a sale.
    Cents cost;
    int num;
};
inline constexpr std::array<DiamondPack, kShopRows> diamondConfig{{
    {"diamond_1", "extradiamond_1", 2999, 1400},
    {"diamond_2", "extradiamond_2", 1999, 800},
    {"diamond_3", "extradiamond_3", 999, 350},
    {"diamond_4", "extradiamond_4", 499, 150},
    {"diamond_5", "extradiamond_5", 199, 50},
}};

/// What a sale of `percent` adds to a pack, exactly as analytics is told it: 7.5 for 15 % of 50.
constexpr double saleBonus(const DiamondPack& pack, int percent) {
    return pack.num * percent / 100.0;
}
/// Whether buying the row as `productId` pays the sale's bonus: only the row's sale product bought in the sale does.
constexpr bool paysSaleBonus(const DiamondPack& pack, std::string_view productId, bool inDiscount) {
    return inDiscount && productId == pack.extraItemId;
}
/// The whole diamonds of the sale's bonus, which are what the player is given and shown.
constexpr int bonusDiamonds(const DiamondPack& pack, int percent) {
    return static_cast<int>(saleBonus(pack, percent));
}

struct CoinPack {
    int cost;  ///< In diamonds.
    int num;
    int plus;  ///< Bonus coins.
};
inline constexpr std::array<CoinPack, kShopRows> coinConfig{{
    {200, 40000, 40000},
    {100, 20000, 15000},
    {50, 10000, 5000},
    {20, 4000, 1000},
    {10, 2000, 0},
}};

struct NewbiePack {
    std::string_view itemId = "newbie_pack";
    Cents cost = 499;
    int diamonNum = 250;
    int coinNum = 5000;
    /// Units of unlimited energy, before the server's offer adds its own.
    int unlimitUnits = 1;
};
inline constexpr NewbiePack newbiePack;

struct CalendarPass {
    std::string_view item = "black5_pack";
    Cents cost = 999;
};
inline constexpr CalendarPass calendarConfig;

/// One row of a festival pack or of the super pack.
struct PackConfig {
    FestivalType pack;
    int row;
    std::string_view item;
    Cents cost;
    Cents origin;  ///< The list price that posters strike through.
    int diamond;
    int coinNum;
    std::vector<Goods> tool;  ///< Boosters and energy bags.
};

/// Every row of every pack.
const std::vector<PackConfig>& packConfigs();
/// All that a row of a pack brings.
std::vector<Goods> packGoods(const PackConfig& pack);
/// Null for a row that the pack lacks.
const PackConfig* getPackConfig(FestivalType pack, int row);
/// The row to sell when the server names `row`: a pack with one row sells that one, whatever is named.
const PackConfig* getOfferedPack(FestivalType pack, int row);

/// The pack that a poster sells; none for the teasers and the weekend sale.
std::optional<FestivalType> packOf(ActivityPosterType poster);

/// 9.99 for an id that no table lists.
Cents getPrice(std::string_view productId);
std::map<std::string_view, Cents> getPriceTable();

}  // namespace player
