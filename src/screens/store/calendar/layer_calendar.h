#pragma once

#include "ui/popup/pop_layer.h"

namespace screens {

class CalendarCell;

/// The calendar pass: thirty days of gifts, and one button that buys the pass, claims today's gift, or closes.
class LayerCalendar : public ui::PopLayer {
public:
    LayerCalendar();

protected:
    void onEnter() override;
    void update(float seconds) override;
    void onExit() override;

private:
    /// Shows the record as it is now.
    void refresh();
    void addHeader();
    void addDays();
    void restyleMainButton();
    void tapMainButton();
    void claim();

    ui::Panel& _panel;
    /// Holds all that `refresh` makes anew.
    engine::Node& _sheet;
    ui::NodeButton& _button;
    /// Null while the pass is not bought, and once it is over.
    CalendarCell* _today = nullptr;
    int _curDay = 0;
};

}  // namespace screens
