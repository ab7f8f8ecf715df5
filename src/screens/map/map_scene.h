#pragma once

#include "engine/scene/layer.h"
#include "ui/hub/event_posters.h"

namespace screens {

class LayerMainFrame;
class LayerMap;

/// The scene between levels: the heads-up display over one page of the map, over the sea.
/// It opens where `mapChangeModel` says, and changes pages behind the display's curtain.
class MapScene : public engine::Scene {
public:
    /// From the cover it zooms in on the player's level; back from a level it is there at once.
    explicit MapScene(bool fromCover = false);

    /// The page on show, or the one about to be built behind the curtain.
    int getMapIndex() const { return _mapIndex; }

protected:
    void onEnter() override;
    void update(float seconds) override;

private:
    void listen();
    void addMap(int page);
    void moveThroughDoor(ui::MapMove move);
    /// Without a page it goes to that of the current level, and builds it anew if it is on show.
    void moveToMap(std::optional<int> page);
    void closeCloud(int page);
    void arriveAtCurrentLevel();

    engine::ColorLayer& _backLayer;
    LayerMainFrame& _UILayer;
    LayerMap* _map = nullptr;
    int _mapIndex = 1;
    /// Each of these is due on the next tick: the check for a promotional popup, and the building of a new page.
    bool _popPackInit = false;
    bool _changeMap = false;
};

}  // namespace screens
