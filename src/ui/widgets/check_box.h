#pragma once

#include <functional>

#include "ui/controls/simple_button.h"

namespace ui {

/// A box that a tap ticks and clears.
class CheckBox : public SimpleButton {
public:
    explicit CheckBox(bool checked, std::function<void(bool checked)> onChange = {});

    bool isChecked() const { return _tick->isVisible(); }
    /// Does not call back.
    void setChecked(bool checked) { _tick->setVisible(checked); }

private:
    engine::Node* _tick;
};

}  // namespace ui
