/*
 * Answers the game's calls for banners and interstitials. Showing or hiding the banner only sets a
 * flag, and a tick on the scheduler applies that flag to a banner node in the running scene. An
 * interstitial is an AdBox put straight into the scene, with no answer to the game when it leaves.
 */
#include "desktop/ads/display_ads.h"

#include <utility>

#include "core/log.h"
#include "desktop/ads/ad_box.h"
#include "engine/runtime/scheduler.h"
#include "frame/services.h"
#include "res/store.h"
#include "res/ui.h"
#include "ui/kit/placing.h"
#include "ui/kit/text.h"

namespace desktop {

namespace {

using platform::bridge_class::AdsHelper;

constexpr engine::Size kBannerSize{480, 56};

engine::Node& addBanner(engine::Scene& scene) {
    // Positions count from the middle of the scene, so this rests the banner on the lower edge: at
    // a height of 960 its centre is at -452 and its bottom at -480.
    auto& banner = ui::addPill(scene, {0, (kBannerSize.height - scene.height()) / 2}, res::PLATE, kBannerSize);
    banner.setZOrder(StandInBox::kZOrder - 1);
    ui::addText(banner, {}, ui::text(res::text::standin_banner), ui::kOutlined.fitting(kBannerSize.width - 40));
    return banner;
}

}  // namespace

DisplayAds::DisplayAds(frame::Services& frame) : _frame(frame) {
    frame.bridge.define(AdsHelper, "showAd", [this] { setBannerShown(true); });
    frame.bridge.define(AdsHelper, "hideAd", [this] { setBannerShown(false); });
    frame.bridge.define(AdsHelper, "showInterstitial", [this] { showInterstitial(); });
    // Without the setting no tick is booked, and the banner exists only as a flag and log lines.
    if (frame.host.config.drawAds) {
        _bannerKeeping = frame.director.scheduler().everyTick([this](float) { keepBannerOnStage(); });
    }
}

void DisplayAds::setBannerShown(bool isShown) {
    // Repeated calls with the same state end here, so the log holds changes only.
    if (std::exchange(_isBannerShown, isShown) == isShown) return;
    core::log("[stand-in] banner {}", isShown ? "shown" : "hidden");
}

void DisplayAds::keepBannerOnStage() {
    engine::Scene* scene = _frame.director.runningScene();
    // The handle is empty at first and again once the old scene has taken its banner with it;
    // either way the next tick makes a new one.
    if (!_banner && scene) _banner = &addBanner(*scene);
    if (_banner) _banner->setVisible(_isBannerShown);
}

void DisplayAds::showInterstitial() {
    core::log("[stand-in] interstitial shown");
    engine::Scene* scene = _frame.director.runningScene();
    if (!scene || !_frame.host.config.drawAds) return;
    ui::placeAt(scene->addAt<AdBox>(AdBox::kZOrder, res::text::standin_ad_title, res::text::standin_ad_help), {});
}

}  // namespace desktop
