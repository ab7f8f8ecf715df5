/*
 * Defines the game's reporting methods on the bridge so that each call ends in a log line or in
 * nothing. The analytics methods are grouped by their number and type of parameters, since one
 * template makes the handlers of a group. No state is kept.
 */
#include "desktop/reports/report_log.h"

#include "core/log.h"
#include "platform/bridge/bridge_classes.h"
#include "platform/bridge/native_bridge.h"

namespace desktop {

namespace {

using namespace platform::bridge_class;
using Text = std::string;
using Number = std::int64_t;

// The parameter types are spelled out by the caller and become the handler's signature. At least
// one is needed, as a fold over + has no value for an empty pack.
template <class... Parameters>
void logAnalytics(platform::NativeBridge& bridge, std::initializer_list<std::string_view> methods) {
    for (const std::string_view method : methods) {
        // The view is copied into the handler and stays valid, because the names passed below are
        // string literals.
        bridge.define(UMHelper, method, [method](const Parameters&... values) {
            // Each value gets a space before it: onEvent with "a" and "b" logs "analytics onEvent
            // a b".
            core::log("[stand-in] analytics {}{}", method, (fmt::format(" {}", values) + ...));
        });
    }
}

void logNotification(const Text& title, const Text& content, const Text& /*extra*/, Number id, Number delay,
                     Number repeat) {
    // A repeat of 3600 adds " and every 3600 s"; zero or less means a single notification and adds
    // nothing.
    const Text rhythm = repeat > 0 ? fmt::format(" and every {} s", repeat) : "";
    core::log("[stand-in] notification {} in {} s{}: {}: {}", id, delay, rhythm, title, content);
}

}  // namespace

void installReportLog(platform::NativeBridge& bridge) {
    logAnalytics<Text>(bridge, {"startLevel", "failLevel", "finishLevel", "bonusCrystal"});
    logAnalytics<Text, Text>(bridge, {"onEvent", "onEventMap"});
    logAnalytics<Text, Text, Text>(bridge, {"pay", "buy", "use", "bonusItem"});
    logAnalytics<Number>(bridge, {"setPlayerLevel"});

    // The game has logged each statistic already, and no notification was ever really scheduled.
    bridge.define(AdsHelper, "callStatistics", [](const Text&, const Text&) {});
    // Defined though empty, so that the game's call finds a method.
    bridge.define(NotificationHelper, "cancelAlarm", [](Number) {});
    bridge.define(NotificationHelper, "addAlarmRepeat", logNotification);
}

}  // namespace desktop
