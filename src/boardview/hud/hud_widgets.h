#pragma once

#include <functional>

#include "boardview/vocabulary.h"

namespace board {
class GameModel;
}

namespace boardview {

class BottleSprite;
class ChristmasDeer;
class RagingOxSprite;
class SlideToolBar;
class TargetSprite;
class TopBar;
struct BoardLayers;

/// The z-orders inside the level's display. The dimming of an aim comes between the bars and the tools. A flight's
/// flash where it lands stays under the scores, which a piece often shows on that very spot at that moment.
enum HudZorder : int {
    deerZ = 1,
    barZ = 5,
    toolsZ = 8,
    landingZ = 12,
    scoreZ = 30,
    wordZ = 40,
    flightZ = 100,
    bannerZ = 1000
};

/// The parts of a level's display, whose space is the screen's. A level has at most one of the three gauges.
struct HudWidgets {
    Node& layer;
    TopBar& topBar;
    SlideToolBar& toolBar;
    BottleSprite* bottle = nullptr;
    RagingOxSprite* ox = nullptr;
    TargetSprite* eggs = nullptr;
    ChristmasDeer* deer = nullptr;

    Vec2 middle() const { return layer.contentSize().center(); }
};

/// Builds the display of that level in `layer`. Its boosters and gauges pass their taps to the model.
HudWidgets buildHud(Node& layer, board::GameModel& model, const BoardLayers& board, std::function<void()> onPause);

}  // namespace boardview
