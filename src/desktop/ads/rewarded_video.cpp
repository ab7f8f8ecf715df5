/*
 * Plays the part of a video provider in a cycle: load() marks a video ready after a delay, play()
 * uses it up and shows an AdBox, and finish() reports the outcome and loads again. The game hands
 * over its three handlers through setVideoHandlers, and the answers go to them across the bridge.
 */
#include "desktop/ads/rewarded_video.h"

#include "desktop/ads/ad_box.h"
#include "engine/runtime/scheduler.h"
#include "frame/services.h"
#include "res/store.h"
#include "ui/kit/placing.h"

namespace desktop {

using platform::bridge_class::AdsHelper;

RewardedVideo::RewardedVideo(frame::Services& frame) : _frame(frame) {
    using Handler = const platform::BridgeHandler&;
    frame.bridge.define(AdsHelper, "setVideoHandlers", [this](Handler onLoaded, Handler onEnded, Handler onHidden) {
        _onLoaded = onLoaded;
        _onEnded = onEnded;
        _onHidden = onHidden;
    });
    frame.bridge.define(AdsHelper, "isVideoReady", [this] { return std::string(_isReady ? "true" : "false"); });
    frame.bridge.define(AdsHelper, "playRewarded", [this] { play(); });
    load();
}

void RewardedVideo::load() {
    // Keeping the subscription in _loading leaves one pending load at a time, as a new one
    // replaces the old.
    _loading = _frame.director.scheduler().after(kLoadSeconds, [this] {
        _isReady = true;
        _frame.bridge.answer(_onLoaded, "true");
    });
}

void RewardedVideo::play() {
    engine::Scene* scene = _frame.director.runningScene();
    // With no scene to show it in, the video counts as cut short, so the game still gets its
    // answers.
    if (!scene) return finish(false);
    _isReady = false;
    // Drops a load that is still pending, which would otherwise announce a video while this one is
    // showing.
    _loading = {};
    ui::placeAt(scene->addAt<AdBox>(AdBox::kZOrder, res::text::standin_video_title, res::text::standin_video_help,
                                    [this](bool isWatched) { finish(isWatched); }),
                {});
}

// The game is told whether the video was cut short.
void RewardedVideo::finish(bool isWatched) {
    // The sense is inverted here: a video watched to its end answers "false". The outcome goes out
    // before the news that the video is hidden.
    _frame.bridge.answer(_onEnded, isWatched ? "false" : "true");
    _frame.bridge.answer(_onHidden, "");
    load();
}

}  // namespace desktop
