/*
 * Holds the listener pointers of a board and turns each into a reference, so that callers can
 * report without a null test. The choice is made anew on each call, so a replaced listener takes
 * effect at the next one.
 */
#pragma once

#include "board/listeners/cell_listener.h"
#include "board/listeners/effect_listener.h"
#include "board/listeners/hud_listener.h"
#include "board/listeners/level_listener.h"
#include "board/listeners/listeners.h"
#include "board/listeners/piece_listener.h"

namespace board {

/// The listeners as the rules see them: one that is missing has a stand-in, which accepts every call.
class Audience {
public:
    void setListeners(const Listeners& listeners) { _listeners = listeners; }
    const Listeners& getListeners() const { return _listeners; }

    PieceListener& pieces() { return _listeners.pieces ? *_listeners.pieces : _nobody; }
    CellListener& cells() { return _listeners.cells ? *_listeners.cells : _nobody; }
    EffectListener& effects() { return _listeners.effects ? *_listeners.effects : _nobody; }
    HudListener& hud() { return _listeners.hud ? *_listeners.hud : _nobody; }
    LevelListener& level() { return _listeners.level ? *_listeners.level : _nobody; }

    void playSound(core::AudioType sound) { effects().playSound(sound); }

private:
    // One object can stand in for all five, as it derives from each interface and inherits their
    // empty bodies.
    struct Nobody : PieceListener, CellListener, EffectListener, HudListener, LevelListener {};

    Listeners _listeners;
    Nobody _nobody;
};

}  // namespace board
