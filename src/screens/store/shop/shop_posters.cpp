/*
 * Collects the banners for the shop's carousel from what is on offer at the moment of the call.
 * Pack banners come first in table order, then the sale, then the banner for unlimited energy. A
 * tap on a pack banner opens that pack's own popup through the hub, while the last two have no
 * action. The list can be empty, which the caller has to check.
 */
#include "screens/store/shop/shop_posters.h"

#include "player/services.h"
#include "res/store.h"
#include "screens/store/banner_words.h"
#include "screens/store/posters/poster_table.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace ui;
using enum player::ActivityPosterType;

struct PackBanner {
    std::string_view picture;
    /// None for the newbie pack.
    std::optional<player::ActivityPosterType> poster;
};

// Each type here needs a row in the table of pack posters and a pack behind it, as
// `makePackPoster` uses the row without a null check and `isOnOffer` calls `value()`. The order is
// the order in the carousel.
constexpr PackBanner kPackBanners[] = {
    {res::XMASBANNER, christmasPack},          {res::BLACKBANNER, blackFriday},
    {res::MIDBANNER, midAutumnPack},           {res::SUMMERBANNER, summerPack},
    {res::INDEPENBANNER, indepenPack},         {res::NEWBIEPOSTER, std::nullopt},
    {res::CHILDRENBANNER, childrenPack},       {res::NEWYEARBANNER, newyearPack},
    {res::CHINESEYEARBANNER, ChineseyearPack}, {res::VALENTINE_BANNER, valentinePack},
    {res::EASTERBANNER, easterPack},           {res::SPRINGBANNER, springPack},
    {res::HALLOWEENBANNER, halloween},
};

bool isOnOffer(const PackBanner& banner) {
    const player::Purchases& purchases = services().player.userData.purchases;
    return banner.poster ? purchases.isPackShow(player::packOf(*banner.poster).value())
                         : purchases.isNewBiePackGetAble();
}

std::unique_ptr<engine::Node> makeBanner(std::string_view picture, std::string_view titleKey, std::string_view help) {
    auto banner = std::make_unique<engine::Sprite>(picture);
    addBannerWords(*banner, text(titleKey), help);
    return banner;
}

ShopPoster makePackPoster(const PackBanner& banner) {
    const std::string_view title = banner.poster ? findPackPoster(*banner.poster)->title : res::text::pack_newbie;
    // The callback keeps its own copy of the type, because it runs long after this call; an empty
    // one stands for the newbie pack.
    return {makeBanner(banner.picture, title, text(res::text::banner_pack_help)), [poster = banner.poster] {
                CustomManager& hub = services().customManager;
                poster ? hub.addLayerPoster(*poster) : hub.addLayerNewbiePack();
            }};
}

}  // namespace

std::vector<ShopPoster> makeShopPosters() {
    const player::Services& player = services().player;
    std::vector<ShopPoster> posters;
    for (const PackBanner& banner : kPackBanners) {
        if (isOnOffer(banner)) posters.push_back(makePackPoster(banner));
    }
    if (player.calendar.isInDiscount()) {
        const std::string help = text(res::text::banner_sale_help, player.calendar.getExtraValue());
        // Without an action the carousel ignores a tap on this banner.
        posters.push_back({makeBanner(res::WEEKENDSALEBANNER, res::text::banner_sale, help)});
    }
    if (player.userData.purchases.needShowUnlimit()) {
        const std::string help = text(res::text::banner_unlimited_help);
        posters.push_back({makeBanner(res::SHOPPICTURE, res::text::banner_unlimited, help)});
    }
    return posters;
}

}  // namespace screens
