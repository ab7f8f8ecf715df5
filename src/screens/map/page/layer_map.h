#pragma once

#include <vector>

#include "frame/ui/base_layer.h"
#include "screens/map/page/page_gestures.h"

namespace player {
class PlayerInfo;
}

namespace screens {

class LevelSprite;
class MapDoor;

/// One page of the map: an island with fifteen level buttons between two doors, and the avatars of the player and of
/// friends. It starts out small enough to be seen whole. The buttons' tags are 1 to 15, the exit door's 16 and the
/// entrance door's 17.
class LayerMap : public frame::BaseLayer {
public:
    explicit LayerMap(int pageId);

    int getMapType() const { return _mapType; }
    bool containsCurrentLevel() const;
    bool isLastMap() const;
    /// False when the arrival leads to something that no promotion may cover.
    bool enablePop() const { return _enablePop; }

    /// Shows the locate level's button in the middle of the screen, at full scale and at once.
    void setLocate();
    /// The arrival: glides to the target that `mapChangeModel` names, and does there what that asks for.
    void locate();

protected:
    void onExit() override;

private:
    void decodePos();
    void addDoors();
    void addAvatars();
    engine::Node& addPin(const player::PlayerInfo& card, int level, int z);

    LevelSprite& button(int tag) const;
    LevelSprite* buttonAt(engine::Vec2 world) const;
    /// The page's position when, at full scale, this child is in the middle of the screen.
    engine::Vec2 positionCentring(const engine::Node& child) const;
    void tap(engine::Vec2 world);

    void walkTo(int tag);
    void arrive(int tag);
    void popUpOnArrival(int tag);

    /// What the exit door does.
    void dealUnlock();
    void openGate();

    int _mapType;
    std::vector<LevelSprite*> _levelSprite;
    MapDoor* _exitDoor = nullptr;
    /// Only on the page of the current level.
    engine::Node* _userIcon = nullptr;
    bool _enablePop = true;
    bool _isGateOpening = false;
    PageGestures _gestures;
};

}  // namespace screens
