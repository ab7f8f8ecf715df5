#pragma once

#include <vector>

#include "engine/graphics/sprite_frame.h"
#include "frame/ui/base_layer.h"
#include "screens/level/transition/tip_story.h"

namespace screens {

/// The cover over a change of scene. It hides a new level until that is ready, or else the old scene for a moment
/// before the map replaces it. Nothing under it can be touched.
class LayerEntering : public frame::BaseLayer {
public:
    explicit LayerEntering(bool isLoadingNewGame);

    /// Shows this tip in place of the one that was drawn for the level.
    void showPicLayer(TipKind kind);
    bool onKeyBackClicked() override { return true; }

    /// Starts decoding the cover's large pictures on the side, ahead of a cover that comes soon. They are kept while
    /// the frames are.
    static std::vector<engine::SpriteFrame> decodeAhead();

protected:
    void onEnter() override;
    void onExit() override;
    void update(float seconds) override;

private:
    void addScenery();
    void addLoadingLine();
    static void backToMainFrame();

    engine::Node* _story = nullptr;
};

}  // namespace screens
