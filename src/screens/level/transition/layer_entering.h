#pragma once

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
