#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/json.h"
#include "core/obs_collection.h"
#include "player/events/event_context.h"
#include "player/store/reward.h"

namespace player {

class Archive;

enum class CakeType { chocolate = 1, carrot = 2, candy = 3 };

/// The cake event: pieces from won levels are exchanged for materials, and materials make cakes. Pieces and
/// materials share the slots 1 to 5: flour, butter, sugar, egg, milk.
class CakeInfo {
public:
    static constexpr int kSlots = 5;
    static constexpr int kLowestLevel = 16;
    static constexpr int kChangePrice = 10;

    struct Slot {
        core::Obs piece;
        int rate;  ///< Pieces for one material.
        std::string_view label;
    };
    struct Cake {
        std::array<int, kSlots> recipe;
        Rewards rewards;
    };
    static const Slot& getExchangeConfig(int slot);
    static const Cake& getCakeConfig(CakeType type);

    explicit CakeInfo(const EventContext& context);

    void initWithInfo(const core::JsonReader& saved);
    core::Json getData() const;
    /// Walks the saved fields with an archive that brings stamps back (Archive::bringingBack).
    void bringBackStamps(Archive& archive);

    /// Starts afresh when the server's period id has risen.
    void bindLevel();
    bool isCakeShow() const;

    /// Ignores a piece without a slot.
    void addCollectionByType(core::Obs piece, int count);
    int getCollectionByType(int slot) const { return _saved.collect.at(slot - 1); }
    bool isCollectionValid(int slot) const { return getCollectionByType(slot) >= getExchangeConfig(slot).rate; }
    /// Turns one batch of pieces into one material. False when they are too few.
    bool exchangeCollection(int slot);

    CakeType getCakeType() const { return static_cast<CakeType>(_saved.cakeType); }
    const Cake& getCurrentCakeConfig() const { return getCakeConfig(getCakeType()); }
    int getMaterialNumByType(int slot) const { return _saved.material.at(slot - 1); }
    bool isMaterialValid(int slot) const;
    bool isCakeMakable() const;
    /// Uses up the recipe and pays the rewards; the cake stays until createCake. False unless isCakeMakable().
    bool makeCurrentCake();
    /// Sets another cake than the current one.
    void createCake();
    /// createCake for diamonds. False when they are short.
    bool changeCake();

    bool needGuideExchange() const;
    void guideExhange();

private:
    struct Saved {
        std::int64_t level = -1;
        int guideStep = 0;
        std::array<int, kSlots> material{};
        std::array<int, kSlots> collect{};
        int cakeType = -1;

        void serialize(Archive& archive);
    };

    void drawCake();

    const EventContext& _context;
    Saved _saved;
};

}  // namespace player
