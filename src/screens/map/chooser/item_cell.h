#pragma once

#include <optional>

#include "ui/controls/simple_button.h"

namespace screens {

/// One row of the page chooser: the obstacle that a page brings, its levels, and its stars or a padlock.
/// Its touches go on to the list behind it.
class ItemCell : public ui::SimpleButton {
public:
    explicit ItemCell(int page);

    /// The page, unless it is locked.
    std::optional<int> getItemId() const { return _isLocked ? std::nullopt : std::optional(_page); }

private:
    int _page;
    bool _isLocked;
};

}  // namespace screens
