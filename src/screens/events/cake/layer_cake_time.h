#pragma once

#include "engine/scene/handle.h"
#include "player/events/cake_info.h"
#include "ui/popup/pop_layer.h"

namespace ui {
class NodeButton;
}

namespace screens {

/// The cake event: the cake in the making, the materials that its recipe asks for, and one button that either makes
/// it or fetches more materials. It closes itself when the event's window is over.
class LayerCakeTime : public ui::PopLayer {
public:
    LayerCakeTime();

    /// Nothing is left half made: the key waits while the cake is being made.
    bool onKeyBackClicked() override;
    /// From the first flight of a material until the next cake has come.
    bool isMaking() const { return _making != Making::idle; }

protected:
    void onEnter() override;
    void update(float seconds) override;

private:
    enum class Mode { none, make, exchange };
    enum class Making { idle, flying, admiring };

    void createCake();
    void refreshCount();
    void addMaterial(int slot);
    void checkButton();
    void tapButton();
    void showHand();
    void removeHand();
    void changeCake();

    void makeCake();
    void flyMaterial(int slot, float wait);
    void bakeCake();
    void finishMaking();

    player::CakeInfo& _record;
    ui::Panel* _panel = nullptr;
    engine::Node* _cakeArea = nullptr;
    engine::Node* _materials = nullptr;
    engine::Handle<engine::Node> _cake;
    ui::NodeButton* _button = nullptr;
    engine::Handle<engine::Node> _hand;
    Mode _mode = Mode::none;
    Making _making = Making::idle;
    int _arrived = 0;
};

}  // namespace screens
