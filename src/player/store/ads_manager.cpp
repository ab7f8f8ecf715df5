/*
 * Passes the game's ad requests to the phone side and turns the phone's answers into presenter
 * events, tracker entries and the ready flag. The flag changes by a handler, by checkVideoReady()
 * or by its setter.
 */
#include "player/store/ads_manager.h"

#include "frame/constants/event_names.h"
#include "player/live/server_clock.h"
#include "player/presenter.h"
#include "player/profile/user_data.h"
#include "player/reports/event_tracker.h"
#include "player/store/banner.h"

namespace player {

using platform::BridgeHandler;
using platform::bridge_class::AdsHelper;

AdsManager::AdsManager(const Context& context, Phone& phone, UserData& userData)
    : _context(context), _phone(phone), _userData(userData) {
    // The phone side tells the handlers apart by position: loaded, ended, hidden. The last does
    // nothing but has to fill its place.
    const BridgeHandler onLoaded = _lifetime.guard([this](const std::string& payload) { adLoaded(payload); });
    const BridgeHandler onEnded = _lifetime.guard([this](const std::string& payload) { videoReward(payload); });
    const BridgeHandler onHidden = [](const std::string&) {};
    _phone.call(AdsHelper, "setVideoHandlers", {onLoaded, onEnded, onHidden});
}

// Empty handlers replace those that capture this.
AdsManager::~AdsManager() {
    _phone.call(AdsHelper, "setVideoHandlers", {BridgeHandler(), BridgeHandler(), BridgeHandler()});
}

// Hides as well as shows: a banner that was up before a purchase goes at the next call.
void AdsManager::showBanner() {
    _userData.purchases.hasPurchased() ? _context.banner.hide() : _context.banner.show();
}

void AdsManager::hideBanner() {
    _context.banner.hide();
}

bool AdsManager::hasBanner() const {
    return _context.banner.isShown();
}

void AdsManager::showFullScreenAd() {
    if (!_userData.purchases.hasPurchased()) _phone.call(AdsHelper, "showInterstitial");
}

// Compares with the opposite of the flag, so an answer that is neither "true" nor "false" counts
// as no change and leaves the map alone.
void AdsManager::checkVideoReady() {
    if (_phone.callForString(AdsHelper, "isVideoReady") != (_isVideoReady ? "false" : "true")) return;
    _isVideoReady = !_isVideoReady;
    _context.presenter.updateLayerMainFrame();
}

void AdsManager::showVideo() {
    if (!_phone.isAndroid()) return;
    _phone.call(AdsHelper, "playRewarded");
    // Stamped when the video is asked for, whether or not it is watched to its end.
    _userData.timeLineData[PopStamp::video] = _context.serverClock.now();
}

void AdsManager::showContact() {
    _phone.call(AdsHelper, "showContact", {_userData.identity.getShowId().value_or("")});
}

void AdsManager::adLoaded(const std::string& payload) {
    _isVideoReady = payload == "true";
    _context.tracker.logVideoLoaded();
    _context.presenter.sendEvent(frame::EVENT_VIDEO_LOADED);
    _context.presenter.updateMainFrameIcon();
}

// The payload says whether the video was cut short.
void AdsManager::videoReward(const std::string& payload) {
    // "false" means not cut short, so the video ran to its end.
    if (payload == "false") _context.presenter.sendEvent(frame::EVENT_VIDEO_WATCHED);
    checkVideoReady();
    _context.presenter.updateMainFrameIcon();
    _context.tracker.logVideoFullyWatched();
}

}  // namespace player
