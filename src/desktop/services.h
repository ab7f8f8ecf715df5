#pragma once

#include "desktop/ads/display_ads.h"
#include "desktop/ads/rewarded_video.h"
#include "desktop/store/billing.h"

namespace frame {
class Services;
}

namespace desktop {

/// The desktop's stand-ins for the phone side of one launch. Making them defines their methods on the bridge, so they
/// come before every service that calls it. Nothing that they do leaves the machine.
class Services {
public:
    Services(frame::Services& frame, Listing listing);

private:
    Billing _billing;
    RewardedVideo _rewardedVideo;
    DisplayAds _displayAds;
};

}  // namespace desktop
