#pragma once

#include <memory>
#include <string_view>

#include "ui/popup/pop_layer.h"

namespace ui {

/// A small popup with one text or one picture, which closes after 2 s or when it is touched.
class LayerTip : public PopLayer {
public:
    /// With `forceClose` it waits for its close button or the back key.
    explicit LayerTip(std::string_view message, bool forceClose = false);
    explicit LayerTip(std::unique_ptr<engine::Node> picture);

private:
    Panel& addBackground(engine::Size size, bool forceClose);
};

}  // namespace ui
