#pragma once

#include "screens/events/common/sliding_screen.h"

namespace player {
class AdventureInfo;
}

namespace screens {

class ChestPanel;
class DailyPanel;
class EventPlayButton;
class RankingList;

/// The fish adventure: the time left, today's prize and the week's chests, Play, and the friends' catch. It is the
/// only way into a fish level.
class LayerDungeons : public SlidingScreen {
public:
    LayerDungeons();

protected:
    void onEnter() override;
    void update(float seconds) override;

private:
    /// The free plays left, or the price of one more when no free way to a play is left today.
    void showPlays();
    void touchPlay();
    /// The ranking as the record has it now; a player far down is brought into view.
    void showRanking();

    player::AdventureInfo& _record;
    EventPlayButton* _play = nullptr;
    RankingList* _ranking = nullptr;
};

}  // namespace screens
