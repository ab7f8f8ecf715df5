#pragma once

#include "ui/popup/pop_layer.h"

namespace screens {

class WheelSprite;

/// The bonus wheel: one spin for each video watched. A spin that is still running when the popup leaves pays nothing.
class LayerSpin : public ui::PopLayer {
public:
    LayerSpin();

protected:
    void onEnter() override;
    void CloseFunc() override;

private:
    void checkSpinBtnEnable();
    void playVideo();
    void startRotate();
    void bumpGift();

    WheelSprite& _wheel;
    ui::NodeButton& _spinBtn;
    bool _isSpinning = false;
    core::Subscription _bannerPause;
};

}  // namespace screens
