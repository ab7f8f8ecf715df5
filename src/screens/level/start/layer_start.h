#pragma once

#include <vector>

#include "engine/graphics/sprite_frame.h"
#include "player/level/level_start.h"
#include "screens/level/strip_popup.h"

namespace screens {

class BoosterSlot;

/// Before a main level: its targets, three boosters to buy for this start, and the button that spends the energy.
class LayerStart : public StripPopup {
public:
    explicit LayerStart(int level);

    /// Once the energy is taken, every close leads into the level.
    bool closeLayer() override;

protected:
    void onEnter() override;
    void onExit() override;
    void CloseFunc() override;
    void update(float seconds) override;

private:
    void addTargets(ui::Panel& panel);
    void addBoosters(ui::Panel& panel);
    void addStartButton(ui::Panel& panel);

    bool isOpenToChoices() const { return isCloseEnable() && !_withLoading; }
    void touchBooster(BoosterSlot& slot);
    void showChoices();
    void touchStart();
    void flyEnergy(std::unique_ptr<engine::Node> icon);

    player::LevelStart _start;
    std::vector<BoosterSlot*> _slots;
    engine::Node* _lightning = nullptr;
    bool _withLoading = false;
    std::vector<engine::SpriteFrame> _coverPictures;
    int _framesSinceStart = 0;
    bool _hasBanner = false;
};

}  // namespace screens
