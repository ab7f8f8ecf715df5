/*
 * Defines bridge methods that answer for store pages and the support contact. Opening a game's
 * page logs it and adds the package to a JSON list in the preferences, and the installed list is
 * read back from that same key. The bridge keeps references to the preferences, so these must live
 * for as long as the methods can be called.
 */
#include "desktop/store/store_pages.h"

#include <set>

#include "core/json.h"
#include "core/log.h"
#include "core/server_limits.h"
#include "platform/bridge/bridge_classes.h"
#include "platform/bridge/native_bridge.h"
#include "platform/preferences.h"

namespace desktop {

namespace {

using platform::bridge_class::AdsHelper;

constexpr std::string_view kInstalledKey = "standIn.installedGames";

void markInstalled(platform::Preferences& preferences, const std::string& package) {
    // Starting from a set that holds the new package and then taking in the stored ones leaves one
    // entry for a page opened twice.
    std::set<std::string> installed{package};
    for (const auto& known :
         core::JsonReader::parse(preferences.getStringForKey(kInstalledKey)).items(core::kMostOffers)) {
        installed.insert(known.textOr());
    }
    preferences.setStringForKey(kInstalledKey, core::Json::listOf(installed).dump());
}

}  // namespace

void installStorePages(platform::NativeBridge& bridge, platform::Preferences& preferences) {
    // The default is an empty JSON list, for when no page has been opened yet.
    bridge.define(AdsHelper, "getInstalledList",
                  [&preferences] { return preferences.getStringForKey(kInstalledKey, "[]"); });
    bridge.define(AdsHelper, "downloadGame", [&preferences](const std::string& package, const std::string& referrer) {
        core::log("[stand-in] store page of {} opened, referrer {}", package, referrer);
        markInstalled(preferences, package);
    });
    bridge.define(AdsHelper, "showContact", [](const std::string& showId) {
        core::log("[stand-in] support contact opened for player {}", showId);
    });
}

}  // namespace desktop
