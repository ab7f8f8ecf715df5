/*
 * Holds the fixed tables behind the posters, one for packs and one for event teasers, and the
 * lookups into them. A poster type stands in one table at most, so a caller can tell a pack from a
 * teaser by which lookup finds a row. A teaser row also carries two functions without captures,
 * one that asks the profile whether the event is on and one that opens its screen through the hub.
 * `goodsOf` turns a pack's catalogue row into the list of rewards that a poster shows.
 */
#include "screens/store/posters/poster_table.h"

#include <algorithm>

#include "player/events/adventure_info.h"
#include "player/events/cake_info.h"
#include "player/events/christmas_info.h"
#include "player/events/copy_info.h"
#include "player/events/vs_info.h"
#include "player/profile/user_data.h"
#include "res/store.h"
#include "ui/hub/custom_manager.h"

namespace screens {
namespace {

using enum player::ActivityPosterType;
using ui::ButtonColor;
using Hub = ui::CustomManager;
using Profile = player::UserData;
namespace key = res::text;

// Fields that a row leaves out keep the defaults of `PackPoster`: the Easter row gets a green
// button, diamonds before coins before tools, a clock countdown and no badge for payers.
constexpr PackPoster kPackPosters[] = {
    {blackFriday, res::BLACKFRIBACK, key::pack_black_friday},
    {newyearPack, res::NEWYEARBACK, key::pack_new_year},
    {.type = ChineseyearPack,
     .picture = res::CHINESEYEARBACK,
     .title = key::pack_chinese_year,
     .countdown = ui::CountdownForm::units},
    {valentinePack, res::VALENTINE_BACK, key::pack_valentine, {}, ButtonColor::green, GoodsOrder::diamondsToolsCoins},
    {easterPack, res::EASTERPACKBACK, key::pack_easter},
    {superPack, res::SUPERPACK, key::pack_super, res::SUPER_BAR, ButtonColor::blue},
    {springPack, res::SPRINGBACK, key::pack_spring, {}, ButtonColor::orange, GoodsOrder::toolsCoinsDiamonds},
    {childrenPack, res::CHILDRENBACK, key::pack_children},
    {indepenPack, res::INDEPENBACK, key::pack_independence, res::INDEPENSTAR},
    {summerPack, res::SUMMERBACK, key::pack_summer},
    {midAutumnPack, res::MIDBACK, key::pack_mid_autumn},
    {halloween, res::HALLOWEENBACK, key::pack_halloween, res::HALLOWEENGHOST},
    {christmasPack, res::XMASBACK, key::pack_christmas, res::XMASDECO, ButtonColor::red},
};

// clang-format off
constexpr Teaser kTeasers[] = {
    {cakeEvent, res::CAKE_POSTER, key::teaser_cake, key::teaser_cake_help,
     [](Profile& profile) { return profile.getCakeInfo().isCakeShow(); },
     [](Hub& hub) { hub.addLayerCakeTime(); }},
    {copyPoster, res::COPY_POSTER, key::teaser_copy, key::teaser_copy_help,
     [](Profile& profile) { return profile.getCopyInfo().isLevelCopyShow(); },
     [](Hub& hub) { hub.addLayerCopy(); }},
    {christmasevent, res::CHRISTPROP, key::teaser_christmas, key::teaser_christmas_help,
     [](Profile& profile) { return profile.getChristmasInfo().isChristmasEventShow(); },
     [](Hub& hub) { hub.addLayerChrismasDun(); }},
    {dungeon, res::DUNGEONPOSTER, key::teaser_fish, key::teaser_fish_help,
     [](Profile& profile) { return profile.getAdvInfo().isAdventureShow(); },
     [](Hub& hub) { hub.addLayerDungeons(); }},
    {childrenEvent, res::CONTEST_POSTER, key::teaser_contest, key::teaser_contest_help,
     [](Profile& profile) { return profile.getVSInfo().isVSIconShow(); },
     [](Hub& hub) { hub.addLayerVSCompete(); }},
};
// clang-format on

template <class Row, std::size_t Count>
const Row* findRow(const Row (&table)[Count], player::ActivityPosterType type) {
    const Row* row = std::ranges::find(table, type, &Row::type);
    // The result points into a table that lives as long as the program, so callers may keep it and
    // must not free it.
    return row == std::end(table) ? nullptr : row;
}

}  // namespace

const PackPoster* findPackPoster(player::ActivityPosterType type) {
    return findRow(kPackPosters, type);
}

const Teaser* findTeaser(player::ActivityPosterType type) {
    return findRow(kTeasers, type);
}

const PackPoster* findPosterSelling(player::FestivalType pack) {
    // A poster type without a pack gives an empty optional, which equals no `pack`, so such a row
    // is passed over.
    const auto sells = [pack](const PackPoster& poster) { return player::packOf(poster.type) == pack; };
    const PackPoster* poster = std::ranges::find_if(kPackPosters, sells);
    return poster == std::end(kPackPosters) ? nullptr : poster;
}

// The tools go in first, then the coins and the diamonds are put at one end or the other. With
// tools A and B, the default order grows from A B to coins A B to diamonds coins A B, while
// `toolsCoinsDiamonds` ends as A B coins diamonds. The coins must go in before the diamonds, or
// they would take the outer place.
player::Rewards goodsOf(const player::PackConfig& pack, GoodsOrder order) {
    player::Rewards goods;
    // A tool that has no reward name makes `value()` throw.
    for (const auto& [type, count] : pack.tool) goods.push_back({player::rewardNameOf(type).value(), count});
    if (pack.coinNum > 0) {
        const bool coinsFirst = order == GoodsOrder::diamondsCoinsTools;
        goods.insert(coinsFirst ? goods.begin() : goods.end(), {player::RewardName::coin2, pack.coinNum});
    }
    const bool diamondsLast = order == GoodsOrder::toolsCoinsDiamonds;
    goods.insert(diamondsLast ? goods.end() : goods.begin(), {player::RewardName::diamond, pack.diamond});
    return goods;
}

}  // namespace screens
