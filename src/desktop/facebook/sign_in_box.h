#pragma once

#include <functional>
#include <string>

#include "frame/ui/base_layer.h"

namespace desktop {

/// Asks for the name of a stand-in Facebook account. It covers the screen with a dimmer of its own.
class SignInBox : public frame::BaseLayer {
public:
    /// Hears the trimmed name, or an empty one when the player has backed out or the scene has gone.
    using OnDone = std::function<void(const std::string& accountName)>;

    /// `onDone` runs once, when the box leaves the stage.
    SignInBox(std::string_view suggestedName, OnDone onDone);

    bool onKeyBackClicked() override;

protected:
    void onExit() override;

private:
    void signIn(std::string_view typed);

    OnDone _onDone;
    std::string _accountName;
};

}  // namespace desktop
