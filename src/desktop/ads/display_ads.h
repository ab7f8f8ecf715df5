#pragma once

#include "core/subscription.h"
#include "engine/scene/handle.h"
#include "engine/scene/node.h"

namespace frame {
class Services;
}

namespace desktop {

/// Stands in for the banner and the interstitials, which are logged, and drawn only with the setting `drawAds`.
class DisplayAds {
public:
    /// Defines its methods on the bridge, which must not be called once it is gone.
    explicit DisplayAds(frame::Services& frame);
    DisplayAds(const DisplayAds&) = delete;
    DisplayAds& operator=(const DisplayAds&) = delete;

private:
    void setBannerShown(bool isShown);
    /// A banner outlasts scenes, so each new one gets it again.
    void keepBannerOnStage();
    void showInterstitial();

    frame::Services& _frame;
    bool _isBannerShown = false;
    engine::Handle<engine::Node> _banner;
    core::Subscription _bannerKeeping;
};

}  // namespace desktop
