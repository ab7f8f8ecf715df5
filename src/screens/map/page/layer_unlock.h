#pragma once

#include "ui/popup/pop_layer.h"

namespace screens {

/// The three ways through a page's gate: the help of friends, more stars, or diamonds.
class LayerUnlock : public ui::PopLayer {
public:
    /// `onUnlock` opens the gate. It runs at most once, as the popup starts to close.
    explicit LayerUnlock(ui::Callback onUnlock);

private:
    void fillFriendsRow(engine::Node& row);
    void fillDiamondRow(engine::Node& row);
    void pay();
    void unLockIsle();

    ui::Callback _func;
};

}  // namespace screens
