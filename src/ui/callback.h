#pragma once

#include <functional>

namespace ui {

/// Wherever the kit takes one, it may be empty.
using Callback = std::function<void()>;

}  // namespace ui
