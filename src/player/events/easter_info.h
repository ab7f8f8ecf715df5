#pragma once

#include <optional>
#include <vector>

#include "core/clock.h"
#include "core/json.h"
#include "player/events/event_context.h"
#include "player/store/reward.h"

namespace player {

class Archive;

/// The Easter event: eggs found in levels buy from six offers, which are drawn anew every four hours.
class EasterInfo {
public:
    /// Levels carry no eggs during the last week of the period; the shop stays open.
    static constexpr core::Seconds kShopOnlyTime = core::kWeek;

    struct Item {
        Goods goods;
        int price;
    };
    struct Offer {
        int index;  ///< Of the item, from 1.
        bool isBought = false;

        const Item& item() const;
        bool operator==(const Offer&) const = default;
    };

    explicit EasterInfo(const EventContext& context) : _context(context) {}

    void initWithInfo(const core::JsonReader& saved);
    core::Json getData() const;
    /// Walks the saved fields with an archive that brings stamps back (Archive::bringingBack).
    void bringBackStamps(Archive& archive);

    bool isEasterDayShow() const;
    /// That main level carries eggs now.
    bool isEasterDayShow(int level) const;

    int getEggNum() const { return _saved.eggNum; }
    void addEgg(int eggs);

    /// The offers, drawn anew if their time is over. Nothing is drawn without a period.
    const std::vector<Offer>& getRedeemInfo();
    /// The time until the next draw; -1 without a period.
    core::Seconds getRefreshTime() const;
    /// Buys an offer, 1 to 6. False when it is bought already, the eggs are too few, or its goods would pass what the
    /// bag holds of their kind.
    bool redeemItem(int offer);
    /// Whether the goods of an offer fit the bag; the player is to be told when they do not.
    bool hasRoomFor(int offer) const;

private:
    struct Saved {
        int eggNum = 0;
        std::vector<Offer> redeemInfo;
        /// When the offers' slot began, counted from the period's start: no stamp. A period that began long ago makes
        /// it larger than the clock's reading.
        core::Seconds refreshTime = -1;

        void serialize(Archive& archive);
    };

    std::optional<core::Seconds> elapsed() const;

    const EventContext& _context;
    Saved _saved;
};

}  // namespace player
