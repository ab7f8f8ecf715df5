#pragma once

#include "frame/ui/base_layer.h"

namespace engine {
class Progress;
}

namespace screens {

/// The cover: the title and the animals, with a loading bar that gives way to the Play button.
class LayerLoading : public frame::BaseLayer {
public:
    /// The first cover of a launch prepares the game; one that the player comes back to has nothing to load.
    explicit LayerLoading(bool isSourceLoadingEnable);

    /// Quits the game.
    bool onKeyBackClicked() override;

protected:
    void onEnter() override;
    void update(float seconds) override;

private:
    void addLoadingBar();
    void addVersion();
    void startLoading();
    void showProgress();
    void showButtons();
    /// A save file that could not be read is kept, so nothing of this run will be saved: the player must know.
    void tellIfUnsaved();

    bool _isSourceLoadingEnable;
    bool _hasLoadingAudioFinished = false;
    int _framesShown = 0;
    engine::Node* _loadingBar = nullptr;
    engine::Progress* _loading = nullptr;
    engine::Node* _runner = nullptr;
};

}  // namespace screens
