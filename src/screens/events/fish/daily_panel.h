#pragma once

#include "screens/events/fish/prize_frame.h"

namespace player {
class AdventureInfo;
}

namespace screens {

/// Today's prize of the fish adventure, for the best catch in one level; once both are claimed, tomorrow's first.
class DailyPanel : public PrizeFrame {
public:
    explicit DailyPanel(player::AdventureInfo& record);

private:
    void build();
    void claim();

    player::AdventureInfo& _record;
    engine::Node* _prize = nullptr;
    bool _isClaiming = false;
};

}  // namespace screens
