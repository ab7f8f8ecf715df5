#pragma once

#include "core/clock.h"
#include "core/json.h"
#include "player/context.h"

namespace player {

class Archive;

/// The super pack: a cheap pack that is offered for half an hour, at chance moments.
class SuperpackInfo {
public:
    explicit SuperpackInfo(const Context& context) : _context(context) {}

    void initWithInfo(const core::JsonReader& saved);
    core::Json getData() const;

    /// Whether a new offer may start now. Draws a random number at every call.
    bool isSuperPackEnable();
    /// Starts an offer of today's row.
    void setSuperPackEnable();
    void acceptSuperPack();
    /// Counts a level started. Three of them during a cool-down make the next offer certain.
    void markPlayTime();

    bool isSuperPackShow() const { return !_saved.hasBuy && getRemainTime() >= 0; }
    /// -1 outside the offer's half hour.
    core::Seconds getRemainTime() const;
    /// The row on offer, always one that the catalogue has.
    int getType() const;

    /// Walks the saved fields with an archive that brings stamps back (Archive::bringingBack).
    void bringBackStamps(Archive& archive);

private:
    struct Saved {
        core::Seconds startTime = -1;
        bool hasBuy = false;
        int type = 1;

        void serialize(Archive& archive);
    };

    bool hasCooledDown() const;
    void announce();

    const Context& _context;
    Saved _saved;
    int _playTime = 0;
};

}  // namespace player
