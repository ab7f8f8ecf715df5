/*
 * Defines two bridge methods: one returns the installation's facts as JSON text, built anew at
 * each call, and the other only logs that the rating page was asked for. The handler keeps a
 * reference to the frame services, so these must outlive any call to it.
 */
#include "desktop/device/device_info.h"

#include "core/json.h"
#include "core/log.h"
#include "frame/services.h"
#include "platform/bridge/bridge_classes.h"

namespace desktop {

namespace {

// The current time is only the default for a missing key. Writing the result back fixes it at the
// first call, and later calls read and store the same value.
core::Seconds installTime(frame::Host& host) {
    constexpr std::string_view kKey = "standIn.installTime";
    const core::Seconds time = host.preferences.getIntegerForKey(kKey, host.clock.now());
    host.preferences.setIntegerForKey(kKey, time);
    return time;
}

}  // namespace

void installDeviceInfo(frame::Services& frame) {
    frame.bridge.define(platform::bridge_class::StatisticsUtil, "getDeviceInfo", [&frame] {
        return core::Json::object({{"code", frame.version.cppVersion},
                                   {"info", "desktop stand-in"},
                                   {"install_time", installTime(frame.host)},
                                   {"channel", "desktop"},
                                   {"deviceid", "desktop"},
                                   {"versionName", frame.version.toString()}})
            .dump();
    });
    frame.bridge.define(platform::bridge_class::AdsHelper, "rate", [] { core::log("[stand-in] rating page opened"); });
}

}  // namespace desktop
