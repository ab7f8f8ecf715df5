/*
 * Puts a diamond counter on a popup and connects it to the shop and to the event that refreshes
 * its number.
 */
#include "ui/widgets/diamond_counter.h"

#include "engine/events/events.h"
#include "frame/constants/event_names.h"
#include "ui/kit/placing.h"
#include "ui/services.h"

namespace ui {

TopfactorSprite& addDiamondCounter(PopLayer& popup, engine::Vec2 at) {
    auto& counter = placeAt(popup.add<TopfactorSprite>(TopfactorSprite::Kind::diamond), at);
    counter.popIn(0);
    counter.setTouchEndCallBack([&popup] {
        // Asked at each tap, because it turns false when closing starts: a tap during the closing
        // animation opens nothing.
        if (popup.isCloseEnable()) services().customManager.addLayerShop(ShopKind::diamonds);
    });
    counter.keep(engine::events().on(frame::EVENT_ENDBUY_RESUME, [&counter] { counter.updateData(); }));
    return counter;
}

}  // namespace ui
