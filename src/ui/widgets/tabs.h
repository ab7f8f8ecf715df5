#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace ui {

/// A row of tabs, of which the first is chosen at first, to stand on the top edge of an inset. Placed by its centre.
class Tabs : public engine::Node {
public:
    static constexpr float kHeight = 54;

    /// `onChange` hears of the tab that the player changes to.
    Tabs(float width, std::vector<std::string> titles, std::function<void(int index)> onChange);

    /// Does not call back.
    void select(int index);

private:
    void choose(int index);

    std::vector<std::string> _titles;
    std::function<void(int)> _onChange;
    int _selected = 0;
};

}  // namespace ui
