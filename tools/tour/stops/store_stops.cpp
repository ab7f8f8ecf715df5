#include "player/live/live_calendar.h"
#include "player/live/live_records.h"
#include "player/services.h"
#include "player/store/calendar_info.h"
#include "player/store/catalogue.h"
#include "player/store/superpack_info.h"
#include "playtest/store_setup.h"
#include "tour/event_stop.h"
#include "ui/services.h"

namespace tour {
namespace {

using harness::Harness;
using player::FestivalType;
using Poster = player::ActivityPosterType;
using Visit = std::function<void(Harness&)>;

// The text becomes part of the stop's name and so of its picture's file name, so it must be unique
// here.
constexpr std::pair<std::string_view, Poster> kPosters[] = {
    {"black_friday", Poster::blackFriday},
    {"new_year", Poster::newyearPack},
    {"chinese_year", Poster::ChineseyearPack},
    {"valentine", Poster::valentinePack},
    {"easter", Poster::easterPack},
    {"super", Poster::superPack},
    {"spring", Poster::springPack},
    {"children", Poster::childrenPack},
    {"independence", Poster::indepenPack},
    {"summer", Poster::summerPack},
    {"mid_autumn", Poster::midAutumnPack},
    {"halloween", Poster::halloween},
    {"christmas", Poster::christmasPack},
    {"event_cake", Poster::cakeEvent},
    {"event_copy", Poster::copyPoster},
    {"event_christmas", Poster::christmasevent},
    {"event_fish", Poster::dungeon},
    {"event_contest", Poster::childrenEvent},
};

ui::CustomManager& hub() {
    return ui::services().customManager;
}

player::Services& player() {
    return ui::services().player;
}

Stop overBackdrop(std::string name, Visit open) {
    return {std::move(name), [open = std::move(open)](Harness& game) {
                showBackdrop(game);
                open(game);
                game.run(kSettleSeconds);
            }};
}

void openPoster(Harness& game, Poster poster) {
    // Only some posters belong to a pack. Where packOf yields one, it is announced before the
    // poster opens; the others open with nothing announced.
    if (const auto pack = player::packOf(poster)) playtest::announcePacks(game, {*pack}, 2);
    // The super pack also has to be enabled in the player's own data, in addition to any
    // announcement.
    if (poster == Poster::superPack) player().userData.getSuperPackInfo().setSuperPackEnable();
    hub().addLayerPoster(poster);
}

void openShopInSale(Harness& game) {
    // Two packs and a sale are announced together, and before the shop opens, so one picture shows
    // them side by side.
    playtest::announcePacks(game, {FestivalType::chrismasPack, FestivalType::indepenPack});
    playtest::announceSale(game, 30);
    hub().addLayerShop(ui::ShopKind::diamonds);
}

void openPlainShop(Harness&) {
    // Marks the player as someone who has paid and has taken the newbie pack. The shop_diamonds
    // stop opens the same shop without these two marks.
    player().userData.purchases.setPurchased();
    player().userData.purchases.acceptNewBiePack();
    hub().addLayerShop(ui::ShopKind::diamonds);
}

/// As the server announces that unlimited energy comes with the next purchase.
void openUnlimitedOffer() {
    // This changes the settings alone and opens nothing, so the caller must open the layer
    // afterwards.
    player().calendar.updateSettings(core::JsonReader::parse(R"({"buy2immortal": {"open": 1}})"));
}

void openCalendarOnNinthDay(Harness& game) {
    player::CalendarInfo& pass = player().userData.getCalendarInfo();
    pass.setBuy();
    // Eight days pass, counted from 0. Days 2 and 5 leave a remainder of 2 and go unclaimed, while
    // 0, 1, 3, 4, 6 and 7 are claimed. The calendar then opens on the ninth day with six rewards
    // taken, two missed and the current one still open.
    for (int day = 0; day < 8; ++day) {
        if (day % 3 != 2) pass.claim();
        game.clock().advance(core::kDay);
    }
    hub().addLayerCalendar();
}

Stop displayAds() {
    Stop stop = overBackdrop("stand_in_ads", [](Harness&) {
        player().adsManager.showBanner();
        player().adsManager.showFullScreenAd();
    });
    // Ad drawing is part of the configuration that the game is built from, so it is switched on in
    // the set-up; by the time the visit runs, the game already exists.
    stop.setUp = [](harness::Options& options) { options.config.drawAds = true; };
    return stop;
}

}  // namespace

Stops storeStops() {
    Stops stops{
        overBackdrop("shop_diamonds", [](Harness&) { hub().addLayerShop(ui::ShopKind::diamonds); }),
        overBackdrop("shop_sale", openShopInSale),
        overBackdrop("shop_plain", openPlainShop),
        overBackdrop("shop_coins", [](Harness&) { hub().addLayerShop(ui::ShopKind::coins); }),
        overBackdrop("calendar_offer",
                     [](Harness& game) {
                         playtest::announcePacks(game, {FestivalType::calendar});
                         hub().addLayerCalendar();
                     }),
        overBackdrop("calendar_bought", openCalendarOnNinthDay),
        overBackdrop("poster_newbie", [](Harness&) { hub().addLayerNewbiePack(); }),
        overBackdrop("poster_newbie_offer",
                     [](Harness&) {
                         openUnlimitedOffer();
                         hub().addLayerNewbiePack();
                     }),
        overBackdrop("poster_halloween_payer",
                     [](Harness& game) {
                         player().userData.purchases.setPurchased();
                         openPoster(game, Poster::halloween);
                     }),
        duringEvent("poster_weekend_sale", player::ActivityType::cake,
                    [](Harness& game, harness::SharedServer& server) {
                        // The game restarts into the sale first, and the backdrop is put up only
                        // after that, so the poster opens over the scene that stays.
                        playtest::restartInWeekendSale(server, game);
                        showBackdrop(game);
                        hub().addLayerPoster(Poster::weekendSale);
                    }),
        overBackdrop("stand_in_billing", [](Harness&) { player().iapManager.buyDiamonds(2); }),
        overBackdrop("stand_in_billing_sale",
                     [](Harness& game) {
                         // The sale must be announced before the purchase starts, as this stop
                         // differs from stand_in_billing in nothing else.
                         playtest::announceSale(game, 15);
                         player().iapManager.buyDiamonds(2);
                     }),
        overBackdrop("stand_in_billing_pack",
                     [](Harness&) {
                         // A row whose product id other packs share, named by its poster.
                         player().iapManager.buyPack(*player::getPackConfig(FestivalType::chrismasPack, 4));
                     }),
        overBackdrop("stand_in_video", [](Harness&) { player().adsManager.showVideo(); }),
        displayAds(),
    };
    for (const auto& [name, type] : kPosters) {
        // A row named halloween gives poster_halloween, which stays apart from the hand-written
        // poster_halloween_payer. The name is a view and needs the std::string to be joined.
        stops.push_back(overBackdrop("poster_" + std::string(name), [type](Harness& game) { openPoster(game, type); }));
    }
    return stops;
}

}  // namespace tour
