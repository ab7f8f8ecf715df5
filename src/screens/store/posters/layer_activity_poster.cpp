/*
 * Makes a popup of one of three kinds: a teaser for an event, a pack on offer, or the weekend sale
 * with its own picture. make tries them in that order and answers null when there is nothing to
 * show. Teasers and packs are laid out by a PosterCard, while the sale listens for touches on its
 * picture directly. Only a pack runs update, which closes it when the offer ends. _activityType is
 * kept for the steps on closing and leaving, where the sale differs from the rest.
 */
#include "screens/store/posters/layer_activity_poster.h"

#include "engine/events/events.h"
#include "engine/graphics/pictures.h"
#include "engine/scene/sprite.h"
#include "frame/resource/outside_pictures.h"
#include "player/services.h"
#include "screens/store/posters/poster_card.h"
#include "screens/store/posters/poster_table.h"
#include "ui/kit.h"
#include "ui/kit/money.h"

namespace screens {
namespace {

using namespace ui;
using player::ActivityPosterType;

constexpr float kSaleCloseDepth = 32;
/// The edge of the sale's picture, where a touch does nothing.
constexpr float kSaleMargin = 20;

// Tests in the picture's own coordinates, so its place on the screen does not matter. In a picture
// 400 wide, x from 20 to 380 counts.
bool isWellInside(const engine::Node& picture, engine::Vec2 world) {
    const engine::Rect inner{kSaleMargin, kSaleMargin, picture.width() - 2 * kSaleMargin,
                             picture.height() - 2 * kSaleMargin};
    return inner.contains(picture.toLocal(world));
}

}  // namespace

std::unique_ptr<LayerActivityPoster> LayerActivityPoster::make(ActivityPosterType type) {
    const player::Services& player = services().player;
    if (const Teaser* teaser = findTeaser(type)) return std::make_unique<LayerActivityPoster>(*teaser);
    if (const PackPoster* poster = findPackPoster(type)) {
        // value() throws if a poster's type has no pack, so each entry in the pack table needs
        // one. A pack that is not on offer is an ordinary case and gives null.
        const player::PackConfig* pack = player.marketModel.getOffer(player::packOf(type).value());
        return pack ? std::make_unique<LayerActivityPoster>(*poster, *pack) : nullptr;
    }
    const auto& salePicture = player.serverManager.getExtraPoster();
    if (type != ActivityPosterType::weekendSale || !salePicture) return nullptr;
    engine::SpriteFrame picture = engine::pictures().outside(*salePicture, frame::kSalePosterSlot);
    // Without a loaded texture there is no poster, rather than an empty one.
    return picture.texture ? std::make_unique<LayerActivityPoster>(std::move(picture)) : nullptr;
}

LayerActivityPoster::LayerActivityPoster(const PackPoster& poster, const player::PackConfig& pack)
    : _activityType(poster.type) {
    PosterCard& card = addPosterCard(poster.picture, poster.title);
    card.addGoods(goodsOf(pack, poster.order));
    card.addCountdown([this] { return getRemainTime(); }, poster.countdown);
    card.addListPrice(pack.origin);
    card.addMainButton(priceText(pack.cost), poster.buyColor, [this, &pack] {
        // isCloseEnable is asked first, so no purchase starts while the popup may not close. If
        // buyPack answers false the poster stays, and the player can tap again. The lambda holds
        // the pack by reference, so the pack must outlive the poster.
        if (isCloseEnable() && services().player.iapManager.buyPack(pack)) closeLayer();
    });
    card.addBadge(poster.payerBadge);
    // Only this constructor asks for updates: getRemainTime needs a type with a pack and would
    // throw for one without.
    scheduleUpdate();
}

LayerActivityPoster::LayerActivityPoster(const Teaser& teaser) : _activityType(teaser.type) {
    PosterCard& card = addPosterCard(teaser.picture, teaser.title);
    card.addHelp(text(teaser.help));
    card.addMainButton(text(res::text::play), ButtonColor::green, [this, &teaser] {
        // The event may have ended while the poster was open, so it is checked at the tap. The
        // poster closes in either case.
        if (closeLayer() && teaser.isRunning(services().player.userData)) teaser.openEvent(services().customManager);
    });
}

LayerActivityPoster::LayerActivityPoster(engine::SpriteFrame salePicture)
    : _activityType(ActivityPosterType::weekendSale) {
    engine::Sprite& picture = placeAt(add<engine::Sprite>(std::move(salePicture)), {});
    const float longest = std::max(picture.width(), picture.height());
    // The longer side becomes as long as the slot is wide, and the proportions stay: a picture of
    // 1000 by 500 ends up half as high as it is wide.
    picture.setContentSize(picture.contentSize() * (frame::kSalePosterSlot.width / longest));
    addPosterClose(picture, kSaleCloseDepth, [this] { closeLayer(); });
    const auto openShop = [this, &picture](const engine::Touch& touch) {
        // A touch on the rim stops at the first test, so it neither closes the poster nor opens
        // the shop.
        if (isWellInside(picture, touch.location) && closeLayer()) {
            services().customManager.addLayerShop(ShopKind::diamonds);
        }
        return engine::Claim::ignore;
    };
    keep(engine::events().onTouch(picture, {.began = openShop}));
}

PosterCard& LayerActivityPoster::addPosterCard(std::string_view picture, std::string_view titleKey) {
    return placeAt(add<PosterCard>(picture, text(titleKey), [this] { closeLayer(); }), {});
}

core::Seconds LayerActivityPoster::getRemainTime() const {
    return services().player.marketModel.getOfferRemainTime(player::packOf(_activityType).value());
}

void LayerActivityPoster::update(float) {
    // An offer with exactly 0 left still shows; the poster closes below that.
    if (getRemainTime() < 0) closeLayer();
}

// The next popup is asked for here and not on leaving the stage, which a poster also does when its scene ends.
void LayerActivityPoster::CloseFunc() {
    services().customManager.decLayerGray(kDefaultDimming, this);
    services().customManager.updateMainFrameIcon();
    // True for teasers and packs, false for the sale; popPack takes it when choosing what comes
    // next.
    const bool onlyTeam = _activityType != ActivityPosterType::weekendSale;
    services().player.timeLineModel.popPack(onlyTeam);
}

void LayerActivityPoster::onExit() {
    // Done here and not in CloseFunc, so that it also happens when the scene ends with the poster
    // still open.
    if (_activityType != ActivityPosterType::weekendSale) services().player.eventTracker.setPopPackEnable(false);
    PopLayer::onExit();
}

}  // namespace screens
