#pragma once

#include <deque>
#include <vector>

#include "frame/generic/base_popup_layer.h"
#include "frame/schedule/schedule_manager.h"

namespace frame {

/// Decides which layer of a BaseScene a popup is shown on.
enum class PopupType { Normal, System, Ads };

/// Shows generic popups on the running BaseScene, at once or one after another.
class UIPopupManager : public FrameUpdateModule {
public:
    /// A sequential popup waits while any other is shown. One that finds no BaseScene running is dropped.
    void showPopupLayer(std::unique_ptr<BasePopupLayer> popup, bool sequential = false,
                        PopupType type = PopupType::Normal);
    /// Forgets the popups that have closed, and shows the next when none is left.
    void updateFrame(float dt) override;
    /// Whether a popup is shown or waiting.
    bool hasPopupLayer() const { return !_popupStack.empty() || !_seqPopupList.empty(); }
    /// Removes every popup, shown or waiting.
    void reset();

private:
    struct Waiting {
        std::unique_ptr<BasePopupLayer> popup;
        PopupType type;
    };

    void show(Waiting next);

    std::vector<engine::Handle<BasePopupLayer>> _popupStack;
    std::deque<Waiting> _seqPopupList;
};

}  // namespace frame
