#pragma once

#include "core/clock.h"
#include "player/context.h"

namespace player {

class Archive;
class Progress;

/// Whether the player has rated the game, and when to ask.
class Rating {
public:
    Rating(const Context& context, const Progress& progress) : _context(context), _progress(progress) {}

    void reset() { _saved = {}; }
    void serialize(Archive& archive);

    bool isRated() const { return _saved.isRated; }
    void Rated();
    /// After a level: opens the rate prompt if the level was won and the server's settings say it is time.
    bool checkRate(bool isVictory);

private:
    struct Saved {
        bool isRated = false;
        core::Seconds lastRateTime = -1;
    };

    const Context& _context;
    const Progress& _progress;
    Saved _saved;
};

}  // namespace player
