#pragma once

#include <vector>

#include "board/clearing/pipeline.h"
#include "board/flow/bonus_rush.h"
#include "board/flow/move_budget.h"
#include "board/flow/state_config.h"
#include "board/flow/state_machine.h"
#include "board/flow/statistic_config.h"
#include "board/flow/timers.h"
#include "board/gravity/fall_prop_data.h"
#include "board/gravity/gravity.h"
#include "board/grid/grid.h"
#include "board/input/game_controller.h"
#include "board/input/hint.h"
#include "board/listeners/audience.h"
#include "board/modes/christmas_data.h"
#include "board/modes/dungeon_data.h"
#include "board/modes/easter_data.h"
#include "board/modes/fish_bottle.h"
#include "board/modes/raging_ox_data.h"
#include "board/obstacles/game_factor_model.h"
#include "board/obstacles/scroll.h"
#include "board/specials/colour_bombs.h"
#include "board/timing.h"
#include "core/random.h"

namespace board {

/// What a board is built from.
struct BoardSetup {
    LevelConfig config;
    LevelFacts facts;
    LevelMode mode = LevelMode::normal;
    bool isGuide = false;
    /// The pages of a fish adventure after the two that `config` holds.
    std::vector<LevelConfig> laterPages;
};

/// The inside of a GameModel: all state of one level, and the order of its step. A rule with state of its own is a
/// member; the others are functions that take the board. Only this layer and its tests include this header.
struct Board {
    /// The grid is still bare: GameDecoder fills it.
    explicit Board(BoardSetup setup);
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    void updateFrame();

    /// The whole seconds that the level has run.
    int seconds() const { return static_cast<int>(timers.now() / timing::kTicksPerSecond); }
    /// The slots of the window that pass `test`, in the order of the walk.
    template <class Test>
    std::vector<StructObjInfo*> slotsWhere(Test test) {
        std::vector<StructObjInfo*> slots;
        for (const Cell cell : grid.window()) {
            if (StructObjInfo& slot = grid.getObjInfo(cell); test(slot)) slots.push_back(&slot);
        }
        return slots;
    }

    const LevelConfig config;
    const LevelFacts facts;
    const LevelMode mode;
    const bool isGuide;
    bool hasSkipLevel = false;

    core::Random random;
    Audience show;
    Timers timers;
    Grid grid;
    Pipeline pipeline;
    StateConfig stateConfig{show, timers};
    StatisticConfig statisticConfig{config};
    FallPropData fallPropData{config, random};

    ChristmasData christmasData{*this};
    RagingOxData ragingOxData{*this};
    EasterData easterData{*this};
    DungeonData dungeonData;
    FishBottle fishBottle{*this};

    MoveBudget moves;
    Gravity gravity{*this};
    ColourBombs colourBombs{*this};
    GameFactorModel factors{*this};
    Scroll scroll{*this};
    Hint hint{*this};
    GameController controller{*this};
    BonusRush bonusRush{*this};
    StateMachine stateMachine{*this};

private:
    bool passGate();
    bool settle();

    /// The time since the gated steps last ran.
    double _updateDt = 0;
};

}  // namespace board
