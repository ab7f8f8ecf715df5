/*
 * Supplies the cake popups with pictures, the player's cake record and a way to post news. The
 * pictures come from tables indexed by cake type or slot, both counted from 1.
 */
#include "screens/events/cake/cake_look.h"

#include <array>

#include "player/services.h"
#include "res/board.h"
#include "res/cake.h"
#include "ui/services.h"

namespace screens {
namespace {

using player::CakeInfo;

struct Look {
    std::string_view unfinished;
    std::string_view made;
};

constexpr std::array<Look, 3> kCakes{{
    {res::CAKE_CHOCOLATE, res::CHOCOLATE_CAKE},
    {res::CAKE_CARROT, res::CARROT_CAKE},
    {res::CAKE_CANDY, res::CANDY_CAKE},
}};
// Runs parallel to kPieces: slot 2 pairs butter with ICONRAT. A new slot needs an entry in both,
// or its picture name would be empty.
constexpr std::array<std::string_view, CakeInfo::kSlots> kMaterials{res::CAKE_FLOUR, res::CAKE_BUTTER, res::CAKE_SUGAR,
                                                                    res::CAKE_EGG, res::CAKE_MILK};
constexpr std::array<std::string_view, CakeInfo::kSlots> kPieces{res::ICONCARROT, res::ICONRAT, res::ICONCABBAGE,
                                                                 res::ICONDUCK, res::ICONOX};

}  // namespace

void postCakeNews(CakeNews news) {
    ui::services().customManager.sendEvent(EVENT_CAKE_TIME, news);
}

std::string_view getCake(player::CakeType type, bool isMade) {
    // Type 1 reads the first row. Type 0 would wrap to a huge index, for which at() throws instead
    // of reading outside the table.
    const Look& look = kCakes.at(static_cast<std::size_t>(type) - 1);
    return isMade ? look.made : look.unfinished;
}

std::string_view materialPicture(int slot) {
    return kMaterials.at(static_cast<std::size_t>(slot - 1));
}

std::string_view piecePicture(int slot) {
    return kPieces.at(static_cast<std::size_t>(slot - 1));
}

// Hands out a reference to the record in the user data, so changes made through it reach the
// profile directly.
CakeInfo& cakeRecord() {
    return ui::services().player.userData.getCakeInfo();
}

}  // namespace screens
