#pragma once

#include "core/subscription.h"
#include "platform/bridge/native_bridge.h"

namespace frame {
class Services;
}

namespace desktop {

/// Stands in for the provider of rewarded videos. One "loads" soon after the start, and again after each showing.
class RewardedVideo {
public:
    static constexpr float kLoadSeconds = 3;

    /// Defines its methods on the bridge, which must not be called once it is gone.
    explicit RewardedVideo(frame::Services& frame);
    RewardedVideo(const RewardedVideo&) = delete;
    RewardedVideo& operator=(const RewardedVideo&) = delete;

private:
    void load();
    void play();
    void finish(bool isWatched);

    frame::Services& _frame;
    platform::BridgeHandler _onLoaded, _onEnded, _onHidden;
    bool _isReady = false;
    core::Subscription _loading;
};

}  // namespace desktop
