#pragma once

#include <optional>

#include "frame/ui/base_layer.h"

namespace ui {
class ScrollLayer;
}

namespace screens {

/// A wheel of all the map's pages, which slides in from the left. A tap on a page that the player has reached takes
/// the map there; any other tap only closes it.
class LayerChoose : public frame::BaseLayer {
public:
    LayerChoose();

    bool onKeyBackClicked() override;

protected:
    void onEnter() override;

private:
    /// Refused when the last touch was a drag, and once it is closing.
    void closeLayer(std::optional<int> page = {});

    ui::ScrollLayer* _tableView = nullptr;
    bool _enableClose = false;
};

}  // namespace screens
