#pragma once

#include <array>

#include "engine/scene/handle.h"
#include "player/events/christmas_info.h"
#include "screens/events/common/sliding_screen.h"

namespace ui {
class SimpleButton;
}

namespace screens {

class BellSprite;
class EventPlayButton;
class RankingList;
class RewardDetail;

/// The Christmas hat event: seven bells on a tree that the hats of its level ring, the Play button with the plays
/// left, and the friends' hats. It closes with the event's window.
class LayerChristmasDun : public SlidingScreen {
public:
    LayerChristmasDun();

protected:
    void onEnter() override;
    void update(float seconds) override;

private:
    void refreshBonus();
    void initScrollView();
    void createPlayButton();
    void touchPlay();
    void touchBell(int bell);
    void showClaimBonus(int bell);
    void showBonusDetail(int bell);

    player::ChristmasInfo& _record;
    std::array<BellSprite*, player::ChristmasInfo::kBells> _bells{};
    EventPlayButton* _play = nullptr;
    RankingList* _list = nullptr;
    engine::Handle<RewardDetail> _detail;
};

}  // namespace screens
