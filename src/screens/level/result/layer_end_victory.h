#pragma once

#include "board/level_result.h"
#include "player/level/level_end.h"
#include "screens/level/strip_popup.h"

namespace ui {
class IconCount;
}

namespace screens {

class StarRow;

/// After a main level, won, lost or skipped. It pays the rewards when it is made, and records the progress once it has
/// bounced in; until then the game takes no input.
class LayerEndVictory : public StripPopup {
public:
    explicit LayerEndVictory(const board::LevelResult& result);

    bool closeLayer() override;

protected:
    void onEnter() override;
    void onExit() override;
    void StartFunc() override;
    void CloseFunc() override;

private:
    /// What follows the close. Of two that were asked for, the later one here wins.
    enum class Sequel { map, next, retry };

    void addTargets();
    void addStatistics();
    void addButtons();
    void leaveFor(Sequel sequel);

    void checkRate();
    void arrive();
    void showScoreInc();
    void checkShowFullScreen();

    board::LevelResult _result;
    player::LevelPayout _payout;
    ui::Panel* _back = nullptr;
    StarRow* _stars = nullptr;
    ui::IconCount* _coinScore = nullptr;
    ui::IconCount* _energy = nullptr;
    Sequel _sequel = Sequel::map;
    bool _hasArrived = false;
    bool _needShowAd = false;
};

}  // namespace screens
