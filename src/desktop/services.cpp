#include "desktop/services.h"

#include "desktop/device/device_helper.h"
#include "desktop/device/device_info.h"
#include "desktop/facebook/facebook_stand_in.h"
#include "desktop/reports/report_log.h"
#include "desktop/store/store_pages.h"
#include "frame/services.h"

namespace desktop {

Services::Services(frame::Services& frame, Listing listing)
    : _billing(frame, std::move(listing)), _rewardedVideo(frame), _displayAds(frame) {
    installDeviceHelper(frame.bridge);
    installDeviceInfo(frame);
    installReportLog(frame.bridge);
    installFacebookStandIn(frame);
    installStorePages(frame.bridge, frame.host.preferences);
}

}  // namespace desktop
