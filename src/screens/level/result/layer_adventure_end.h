#pragma once

#include "board/level_result.h"
#include "ui/popup/pop_layer.h"

namespace screens {

/// After a fish-adventure or Christmas level. It credits the catch when it is made, and closes into the event's screen.
class LayerAdventureEnd : public ui::PopLayer {
public:
    explicit LayerAdventureEnd(const board::LevelResult& result);

protected:
    void CloseFunc() override;

private:
    bool isChristmas() const { return _mode == board::LevelMode::christmas; }
    void addWinnings(const board::LevelResult& result);
    void addShareOffer();
    void touchShare();

    board::LevelMode _mode;
};

}  // namespace screens
