#pragma once

#include "player/profile/daily_rewards.h"
#include "ui/popup/pop_layer.h"

namespace screens {

/// The six days of the sign-in run. A tap on the button, or on today, claims today's reward.
class LayerSignin : public ui::PopLayer {
public:
    LayerSignin();

protected:
    void CloseFunc() override;
    void onExit() override;

private:
    void addDay(engine::Node& panel, int day);
    void Claim();

    /// As it was when the popup opened.
    player::DailyRewards::Today _today;
    engine::Node* _todayCell = nullptr;
    bool _withClaim = false;
};

}  // namespace screens
