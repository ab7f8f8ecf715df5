#pragma once

#include <string>

#include "core/clock.h"
#include "screens/events/common/sliding_screen.h"

namespace player {
class AdventureInfo;
}

namespace screens {

/// "Ends in 2d5h30m" from two whole days on, "Ends in 29h0m0s" under them, and from 0 on the word that it is over.
std::string fishTimeText(core::Seconds remaining);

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
