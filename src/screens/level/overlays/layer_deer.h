#pragma once

#include "frame/ui/base_layer.h"
#include "ui/callback.h"

namespace screens {

/// Five deer fly off across the sky, after a Christmas level's deer has got away. Then it lowers the dimmer, resumes
/// the music and calls back.
class LayerDeer : public frame::BaseLayer {
public:
    explicit LayerDeer(ui::Callback onDone);

private:
    void launchDeer();
    void finish();

    ui::Callback _onDone;
};

}  // namespace screens
