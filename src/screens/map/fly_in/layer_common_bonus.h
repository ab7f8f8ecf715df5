#pragma once

#include "frame/ui/base_layer.h"
#include "ui/callback.h"
#include "ui/hub/screen_arguments.h"

namespace ui {
class TopfactorSprite;
}

namespace screens {

/// Flies coins and diamonds to their counters and all else into the bag, and keeps touches from what lies below.
/// It only shows: open it first and credit the rewards right after, so that the counters rise as they land.
class LayerCommonBonus : public frame::BaseLayer {
public:
    LayerCommonBonus(ui::FlyingRewards rewards, ui::Callback onFinish);

protected:
    void onEnter() override;
    void onExit() override;

private:
    bool holds(core::ToolType type) const;
    void playBonusAnimation();
    /// `counter` is null for what goes into the bag.
    void flyBonus(player::Goods goods, engine::Vec2 target, int index, ui::TopfactorSprite* counter);
    void finish();

    ui::FlyingRewards _rewards;
    ui::Callback _finishFunc;
    /// The flyers that have yet to land and bump.
    int _count = 0;
};

}  // namespace screens
