#pragma once

#include "ui/kit/buttons.h"

namespace screens {

/// The Play button of an event with daily plays: the word with the number of plays left, or the price of one more.
class EventPlayButton : public ui::NodeButton {
public:
    EventPlayButton(ui::ButtonColor color, ui::Callback onTap);

    /// Without plays there is no badge.
    void showPlays(int plays);
    void showPrice(int diamonds);

private:
    ui::ButtonColor _color;
};

}  // namespace screens
