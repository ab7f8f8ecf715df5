#pragma once

#include <optional>

#include "ui/popup/pop_layer.h"

namespace screens {

/// Before a step of the copy challenge: its targets, and Play. Only the first step costs energy.
class LayerCopyStart : public ui::PopLayer {
public:
    explicit LayerCopyStart(int step);

protected:
    void CloseFunc() override;

private:
    void touchStart();

    int _step;
    /// The main level of the step; absent when the server names none that can be played.
    std::optional<int> _level;
    bool _isStarted = false;
};

}  // namespace screens
