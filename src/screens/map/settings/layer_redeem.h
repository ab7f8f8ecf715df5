#pragma once

#include "core/lifetime.h"
#include "player/meta/gift_code.h"
#include "ui/popup/pop_layer.h"

namespace engine {
class TextBox;
}

namespace screens {

/// Takes a gift code and has it redeemed.
class LayerRedeem : public ui::PopLayer {
public:
    LayerRedeem();

    /// Refused while the server's answer is awaited.
    bool closeLayer() override;

private:
    void sendCode();
    void dealResult(player::GiftCodeResult result);

    engine::TextBox* _editBox = nullptr;
    ui::NodeButton* _okButton = nullptr;
    bool _isSending = false;
    core::Lifetime _lifetime;
};

}  // namespace screens
