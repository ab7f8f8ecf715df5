#pragma once

#include "ui/popup/pop_layer.h"

namespace ui {
class NodeButton;
}

namespace screens {

inline constexpr engine::Size kCopyButtonSize{222, 80};

/// Opens the copy challenge's ranking, unless `popup` is closing.
ui::NodeButton& addRankButton(engine::Node& parent, engine::Vec2 at, const ui::PopLayer& popup);

}  // namespace screens
