#pragma once

/// What nearly every screen needs; docs/screens.md shows how it is used.

#include "engine/actions/actions.h"
#include "engine/scene/sprite.h"
#include "res/ui.h"
#include "ui/kit/buttons.h"
#include "ui/kit/icons.h"
#include "ui/kit/panel.h"
#include "ui/kit/placing.h"
#include "ui/kit/text.h"
#include "ui/motion/action_model.h"
#include "ui/popup/pop_layer.h"
#include "ui/services.h"
