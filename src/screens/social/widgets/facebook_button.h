#pragma once

#include "ui/controls/node_button.h"

namespace screens {

/// Logs in to Facebook, or out again. After either it has the settings popup and every avatar follow.
/// It is placed by its centre.
class FacebookButton : public ui::NodeButton {
public:
    /// The cover's is a little smaller than that of the settings.
    explicit FacebookButton(bool isCover);

private:
    void changeState();
    void onLoginChanged();

    engine::Size _size;
};

}  // namespace screens
