#pragma once

#include "ui/popup/pop_layer.h"

namespace screens {

/// Invites the player to spin the wheel for one video. It goes by itself when no video is ready any more.
class LayerVideo : public ui::PopLayer {
public:
    LayerVideo();

protected:
    void CloseFunc() override;

private:
    bool _isAccepted = false;
};

}  // namespace screens
