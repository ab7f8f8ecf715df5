#pragma once

#include <string_view>

#include "ui/popup/pop_layer.h"

namespace screens {

/// Offers to repeat a failed request. It stays until EVENT_CLOSE_RESEND is posted or the player cancels.
class LayerResend : public ui::PopLayer {
public:
    /// `onCancel` runs once the popup has closed.
    LayerResend(ui::Callback onRetry, ui::Callback onCancel, std::string_view message);

    bool onKeyBackClicked() override { return true; }

protected:
    void CloseFunc() override;

private:
    ui::Callback _afterClose;
};

}  // namespace screens
