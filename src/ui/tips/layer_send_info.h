#pragma once

#include <string_view>

#include "ui/callback.h"
#include "ui/popup/pop_layer.h"

namespace ui {

/// A toast: a speech bubble, without a dimmer, that stays for 2 s and `delay` or until the screen is touched.
/// It has the bubble's size and is placed by its centre. `onClose` runs when it has gone.
class LayerSendInfo : public PopLayer {
public:
    explicit LayerSendInfo(std::string_view message, Callback onClose = {}, float delay = 0);

protected:
    void CloseFunc() override;

private:
    Callback _onClose;
};

}  // namespace ui
