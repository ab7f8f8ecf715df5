#pragma once

#include "engine/scene/handle.h"
#include "screens/events/fish/prize_frame.h"

namespace player {
class AdventureInfo;
}

namespace ui {
class NodeButton;
}

namespace screens {

/// The five chests of the fish adventure's week, for the total catch. It shows the next chest to claim, and the player
/// may look ahead at the later ones and back again.
class ChestPanel : public PrizeFrame {
public:
    explicit ChestPanel(player::AdventureInfo& record);

private:
    ui::NodeButton& addChest(int chest, engine::Vec2 at);
    void showArrows();
    void move(int step);
    void touchChest();
    bool claim();
    void toggleDetail();
    void closeDetail();

    player::AdventureInfo& _record;
    engine::Node* _window = nullptr;
    engine::Handle<engine::Node> _shown;
    engine::Handle<engine::Node> _arrow;
    engine::Handle<engine::Node> _detail;
    ui::NodeButton* _left = nullptr;
    ui::NodeButton* _right = nullptr;
    /// The chest on show; 6 once all are claimed, which shows the last one open.
    int _chest = 1;
    bool _isMoving = false;
    bool _isClaiming = false;
};

}  // namespace screens
