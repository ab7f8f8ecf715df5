#pragma once

#include <functional>
#include <string>

#include "desktop/stand_in_box.h"

namespace desktop {

/// Asks for the name of a stand-in Facebook account.
class SignInBox : public StandInBox {
public:
    /// Hears the trimmed name, or an empty one when the player has backed out or the scene has gone.
    using OnDone = std::function<void(const std::string& accountName)>;

    /// `onDone` runs once, when the box leaves the stage.
    SignInBox(std::string_view suggestedName, OnDone onDone);

private:
    void signIn(std::string_view typed);

    std::string _accountName;
};

}  // namespace desktop
