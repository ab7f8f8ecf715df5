/*
 * Puts one poster card for the newbie pack into a popup; its goods and price come from
 * `newbiePack`, and a tap on the button buys through the IAP manager.
 */
#include "screens/store/posters/layer_newbie_pack.h"

#include "player/services.h"
#include "res/store.h"
#include "screens/store/posters/poster_card.h"
#include "ui/kit.h"
#include "ui/kit/money.h"

namespace screens {

using namespace ui;
using player::newbiePack;
using player::RewardName;

LayerNewbiePack::LayerNewbiePack() {
    setTag(frame::LayerTag::layerNewbiePack);
    auto& card = placeAt(add<PosterCard>(res::NEWBIEPACK, text(res::text::pack_newbie), [this] { closeLayer(); }), {});
    card.addGoods({{RewardName::diamond, newbiePack.diamonNum}, {RewardName::coin2, newbiePack.coinNum}},
                  services().player.iapManager.newbiePackUnlimit());
    card.addCaption(text(res::text::pack_newbie_once));
    card.addMainButton(priceText(newbiePack.cost), ButtonColor::green, [this] {
        // The purchase is tried only while the popup may close; if `buyNewbiePack` returns false,
        // the popup stays open.
        if (isCloseEnable() && services().player.iapManager.buyNewbiePack()) closeLayer();
    });
    card.addBadge();
}

void LayerNewbiePack::onExit() {
    services().player.eventTracker.setPopPackEnable(false);
    PopLayer::onExit();
}

}  // namespace screens
