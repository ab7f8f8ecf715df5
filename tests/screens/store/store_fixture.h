#pragma once

#include <gmock/gmock.h>

#include "desktop/store/billing_box.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "frame/services.h"
#include "harness/harness.h"
#include "player/services.h"
#include "playtest/store_setup.h"
#include "res/store.h"
#include "res/ui.h"
#include "ui/kit/money.h"
#include "ui/services.h"

namespace screens {

/// The game without a server, on an empty scene, with a store that is ready to sell.
class StoreTest : public testing::Test {
protected:
    /// Long enough for a button's release and then a popup's entrance or exit.
    static constexpr double kSettled = 1.3;

    StoreTest() {
        game.director().replaceScene();
        game.step(2);
        player().iapManager.initVerify();
    }

    static ui::CustomManager& hub() { return ui::services().customManager; }
    static player::Services& player() { return ui::services().player; }
    static player::UserData& profile() { return player().userData; }

    void settle() { game.run(kSettled); }
    void letPass(core::Seconds time) { game.clock().advance(static_cast<double>(time)); }
    /// Without waiting for what it sets off.
    void tapLabel(const std::string& words) {
        const engine::Label* label = game.findLabel(words);
        if (!label) throw harness::Failure("nothing says " + words);
        game.tap(*label);
    }
    void confirmPurchase() {
        game.waitFor<desktop::BillingBox>();
        game.tapText(res::text::buy);
        game.waitUntilGone<desktop::BillingBox>();
    }
    void buyFor(player::Cents price) {
        tapLabel(ui::priceText(price));
        confirmPurchase();
        settle();
    }

    harness::Harness game;
};

}  // namespace screens
