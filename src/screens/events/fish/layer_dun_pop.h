#pragma once

#include "ui/popup/pop_layer.h"

namespace screens {

/// More fish plays for today: by playing three levels on the map, or once those are started by sharing, or for
/// diamonds.
class LayerDunPop : public ui::PopLayer {
public:
    LayerDunPop();

protected:
    /// The event screen's Play button is brought up to date, and the way back to the map taken, only now.
    void CloseFunc() override;

private:
    void addPlayWay(engine::Node& card);
    void addShareWay(engine::Node& card);
    void addBuyWay(engine::Node& card);
    void touchPlayNow();
    void touchShare();
    void touchBuy();

    bool _isLeaving = false;
};

}  // namespace screens
