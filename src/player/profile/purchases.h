#pragma once

#include <map>

#include "core/clock.h"
#include "player/context.h"
#include "player/live/day_stamp.h"
#include "player/live/festival_type.h"

namespace player {

class Archive;

/// What the player has bought with money, and so which offers still apply.
class Purchases {
public:
    explicit Purchases(const Context& context) : _context(context) {}

    void reset() { _saved = {}; }
    void serialize(Archive& archive);

    /// A paying player sees no banners and no interstitials.
    bool hasPurchased() const { return _saved.purchased; }
    void setPurchased();
    /// The server's offer runs: any purchase now brings unlimited energy too.
    bool needShowUnlimit() const;

    bool isNewBiePackGetAble() const { return !_saved.isNewBiePackAccept; }
    void acceptNewBiePack();

    /// The festival pack's window is open, on a row that the catalogue has, and the pack was not bought today.
    bool isPackShow(FestivalType pack) const;
    /// Stamps the pack as bought, which hides it for the rest of the day.
    void acceptLastPack(FestivalType pack);

private:
    struct Saved {
        bool purchased = false;
        core::Seconds lastPurchaseTime = -1;
        bool isNewBiePackAccept = false;
        bool hasBagClaimed = false;  ///< Only carried from save to save.
        std::map<FestivalType, DayStamp> packStamps;
    };

    const Context& _context;
    Saved _saved;
};

}  // namespace player
