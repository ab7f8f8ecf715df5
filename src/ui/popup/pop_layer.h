#pragma once

#include <optional>
#include <string_view>

#include "core/subscription.h"
#include "engine/actions/action.h"
#include "frame/ui/base_layer.h"
#include "ui/kit/panel.h"

namespace ui {

/// The base of every popup: as large as the screen, it bounces in with a sound, and closes once, by `closeLayer` or
/// the back key.
class PopLayer : public frame::BaseLayer {
public:
    /// Starts the closing animation. False, and nothing happens, when the popup is not on stage yet or is closing.
    virtual bool closeLayer();
    bool isCloseEnable() const { return _enableClose; }
    bool onKeyBackClicked() override;

protected:
    /// A panel in the middle of the popup whose close button closes it.
    Panel& addPanel(engine::Size size, std::string_view title, const PanelLook& look = {});

    /// In place of the bounce and of the shrinking.
    void setEnterAction(engine::Action action) { _enterAction = std::move(action); }
    void setCloseAction(engine::Action action) { _closeAction = std::move(action); }
    /// Only this part bounces in; the rest of the popup is there at once.
    void setBouncingPart(engine::Node& part) { _bouncingPart = &part; }
    void muteEntrance() { _hasEnterSound = false; }

    /// Runs when the entrance has ended.
    virtual void StartFunc() {}
    /// Runs on the tick after the closing animation, just before the popup leaves. This one lowers the dimmer; an
    /// override calls it once, before or after it opens what follows.
    virtual void CloseFunc();
    void onEnter() override;

private:
    void enter();
    void finishClosing();

    core::Subscription _pictures;
    std::optional<engine::Action> _enterAction;
    std::optional<engine::Action> _closeAction;
    engine::Node* _bouncingPart = this;
    bool _hasEnterSound = true;
    bool _enableClose = false;
};

}  // namespace ui
