#pragma once

#include <gmock/gmock.h>

#include "engine/runtime/director.h"
#include "frame/services.h"
#include "harness/harness.h"
#include "player/services.h"
#include "res/meta.h"
#include "res/ui.h"
#include "ui/hub/screen_makers.h"
#include "ui/services.h"

namespace screens {

/// The meta screens over an empty scene: what they ask of other screens is only noted in `opened`.
class MetaScreens : public testing::Test {
protected:
    /// Long enough for a button's release and then a popup's entrance or exit.
    static constexpr double kSettled = 1.3;
    /// Long enough for a button's release, and no more.
    static constexpr double kReleased = 0.22;

    explicit MetaScreens(harness::Options options = {}) : game(std::move(options)) {
        ui::ScreenMakers& makers = hub().makers();
        makers.layerShop = [this](ui::ShopKind) { return note("shop"); };
        makers.layerSendAskLives = [this](ui::LivesRequest) { return note("ask"); };
        makers.layerEditProfile = [this] { return note("profile"); };
        makers.layerActivityPoster = [this](player::ActivityPosterType) { return note("poster"); };
        makers.layerNewbiePack = makers.layerCalendar = makers.layerCompete = {};
        // Or the wheel would pop up by itself.
        profile().timeLineData[player::PopStamp::video] = game.clock().now();
        game.run(kSettled);
        game.director().replaceScene();
        game.step();
    }

    static ui::CustomManager& hub() { return ui::services().customManager; }
    static player::UserData& profile() { return ui::services().player.userData; }
    static int diamonds() { return profile().wallet.getDiamond(); }
    static int bags(core::ToolType bag) { return profile().energyBags.getEnergyBagNum(bag); }

    template <class... Params, class... Args>
    void open(void (ui::CustomManager::*opener)(Params...), Args... args) {
        (hub().*opener)(args...);
        game.run(kSettled);
    }
    void tapText(std::string_view key, double seconds = kSettled) {
        game.tapText(key);
        game.run(seconds);
    }
    void tapPicture(std::string_view picture, double seconds = kSettled) {
        game.tapPicture(picture);
        game.run(seconds);
    }
    void back() {
        game.back();
        game.run(kSettled);
    }

    std::vector<std::string> opened;
    harness::Harness game;

private:
    std::nullptr_t note(std::string screen) {
        opened.push_back(std::move(screen));
        return nullptr;
    }
};

}  // namespace screens
