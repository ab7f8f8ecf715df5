/*
 * Hides a showing banner and ties its return to the subscription's end; without a banner the
 * subscription is empty.
 */
#include "screens/events/common/banner_pause.h"

#include "player/services.h"
#include "ui/services.h"

namespace screens {

core::Subscription pauseBanner() {
    player::AdsManager& ads = ui::services().player.adsManager;
    if (!ads.hasBanner()) return {};
    ads.hideBanner();
    return core::Subscription([&ads] { ads.showBanner(); });
}

}  // namespace screens
