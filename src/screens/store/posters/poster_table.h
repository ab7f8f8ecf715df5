#pragma once

#include <string_view>

#include "player/store/catalogue.h"
#include "ui/kit/buttons.h"
#include "ui/kit/text.h"

namespace player {
class UserData;
}
namespace ui {
class CustomManager;
}

namespace screens {

/// From left to right.
enum class GoodsOrder { diamondsCoinsTools, diamondsToolsCoins, toolsCoinsDiamonds };

/// How the poster of a pack looks.
struct PackPoster {
    player::ActivityPosterType type;
    std::string_view picture;
    /// A text key.
    std::string_view title;
    /// In the place of the ad-free badge, for those who have paid before.
    std::string_view payerBadge{};
    ui::ButtonColor buyColor = ui::ButtonColor::green;
    GoodsOrder order = GoodsOrder::diamondsCoinsTools;
    ui::CountdownForm countdown = ui::CountdownForm::clock;
};

/// The poster that leads to an event.
struct Teaser {
    player::ActivityPosterType type;
    std::string_view picture;
    /// Text keys.
    std::string_view title, help;
    bool (*isRunning)(player::UserData&);
    void (*openEvent)(ui::CustomManager&);
};

/// Each is null for a poster of another kind.
const PackPoster* findPackPoster(player::ActivityPosterType type);
const Teaser* findTeaser(player::ActivityPosterType type);
/// The poster that sells the rows of `pack`; null for none.
const PackPoster* findPosterSelling(player::FestivalType pack);

/// All that a row of a pack holds.
player::Rewards goodsOf(const player::PackConfig& pack, GoodsOrder order);

}  // namespace screens
