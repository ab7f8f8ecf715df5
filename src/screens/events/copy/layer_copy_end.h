#pragma once

#include "board/level_result.h"
#include "ui/popup/pop_layer.h"

namespace screens {

class StarRow;

/// After a step of the copy challenge. It records the result when it is made, and leads back to the board.
class LayerCopyEnd : public ui::PopLayer {
public:
    explicit LayerCopyEnd(const board::LevelResult& result);

protected:
    void StartFunc() override;
    void CloseFunc() override;

private:
    void checkShowFullScreen();

    int _starsWon;
    ui::Panel* _back = nullptr;
    StarRow* _stars = nullptr;
    bool _needShowAd = false;
};

}  // namespace screens
