#pragma once

#include "screens/events/common/sliding_screen.h"

namespace player {
class CopyInfo;
}

namespace screens {

class CastleRoad;

/// The board of the copy challenge. After a won step it leads on by itself: to the next step's start popup, or to the
/// completion gift and the cool-down.
class LayerCopy : public SlidingScreen {
public:
    LayerCopy();

protected:
    void onEnter() override;
    void onSlidIn() override;
    void onExit() override;
    void update(float seconds) override;

private:
    enum class NetworkTip { none, signalled, shown };

    void touch(engine::Vec2 world);
    void locate();
    void offerGift();
    void removeHand();
    void resetCurLevel();

    void addCoolDown();
    void checkCoolDown();
    void checkWindow();
    void checkNetworkTip();

    player::CopyInfo& _record;
    CastleRoad* _road = nullptr;
    engine::Handle<engine::Node> _coolDown;
    /// The avatar has yet to arrive at the step just reached.
    bool _isMoving = false;
    bool _hasSlidIn = false;
    NetworkTip _networkTip = NetworkTip::none;
};

}  // namespace screens
