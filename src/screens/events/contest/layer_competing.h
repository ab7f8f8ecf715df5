#pragma once

#include "player/events/team.h"
#include "ui/popup/pop_layer.h"

namespace player {
class VsInfo;
}

namespace screens {

class ContestArena;
class MilestoneBar;

/// How the contest stands or, with `isEnd`, how it ended. Both ask the server for the totals when they open.
/// Closing the result settles it, but only once the totals have arrived.
class LayerCompeting : public ui::PopLayer {
public:
    /// `onClosed` may be empty.
    LayerCompeting(bool isEnd, ui::Callback onClosed);

    bool closeLayer() override;

protected:
    void onEnter() override;
    void update(float seconds) override;
    void CloseFunc() override;

private:
    void addBox();
    void touchClose();
    void showHelp() const;

    void askForTotals();
    void showTotals(player::TeamTotals totals);
    void offerRetry();

    player::VsInfo& _record;
    bool _isEnd;
    ui::Callback _exitFunc;
    bool _isDataGet = false;
    ContestArena* _arena = nullptr;
    MilestoneBar* _selfBar = nullptr;
    ui::NodeButton* _box = nullptr;
    engine::Node* _boxHolder = nullptr;
    engine::Node* _boxGlow = nullptr;
};

}  // namespace screens
