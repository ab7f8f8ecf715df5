#pragma once

#include <functional>

#include "frame/ui/base_layer.h"

namespace frame {

/// A generic popup over a dark mask. It swallows every touch, and the back key closes it.
class BasePopupLayer : public BaseLayer {
public:
    explicit BasePopupLayer(bool animated = true);

    /// Called when the popup has closed, just before it removes itself.
    void addClosePopupHandler(std::function<void()> handler) { _closeHandler = std::move(handler); }
    /// Only the first call counts.
    void closePopup();
    bool onKeyBackClicked() override;

protected:
    void onEnter() override;

private:
    void playClose();
    void finishClose();

    engine::Node& _mask;
    std::function<void()> _closeHandler;
    bool _isAnimated;
    bool _isClosing = false;
};

}  // namespace frame
