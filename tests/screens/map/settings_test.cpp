/*
 * Tests the settings popup and the small popups around it: gift codes, rating and the notice. The
 * gift code tests steer a fake server that can hold, fail or change its reply, so that taps,
 * closing and scene changes can fall between a request and its answer. The last test renders real
 * pictures and compares them, because what shows from under a popup cannot be read from the nodes.
 */
#include "engine/events/events.h"
#include "frame/constants/event_names.h"
#include "meta_fixture.h"
#include "res/social.h"
#include "screens/map/prompts/layer_notice.h"
#include "screens/map/settings/layer_redeem.h"
#include "screens/map/settings/layer_setting.h"
#include "ui/kit/text_field.h"
#include "ui/popup/pop_layer.h"

namespace screens {
namespace {

using testing::ElementsAre;
using Hub = ui::CustomManager;

TEST_F(MetaScreens, TheSettingsFollowALoginAndThenRefreshTheMap) {
    int refreshes = 0;
    const auto listener = engine::events().on(frame::EVENT_REFRESH_MAINFRAMEMAP, [&] { ++refreshes; });
    open(&Hub::addLayerSetting);
    tapPicture(res::EDIT_PEN);
    back();
    EXPECT_EQ(refreshes, 0);

    profile().identity.setShowId("K7Q2");
    open(&Hub::addLayerSetting);
    EXPECT_TRUE(game.findLabel("ID:K7Q2"));
    EXPECT_TRUE(game.findPicture(res::MAINDIAMOND));
    auto& settings = *game.find<LayerSetting>();
    // The profile is changed first, since `onLoginFb` redraws the card from it.
    profile().identity.getFacebookInfo().setFacebookId("100");
    profile().identity.getFacebookInfo().setFacebookName("Ann Smith");
    settings.onLoginFb();
    EXPECT_TRUE(game.findLabel("Ann Smith"));
    tapPicture(res::EDIT_PEN);
    // The pen has been tapped twice by now, but only the tap after the login asked for the profile
    // screen.
    EXPECT_THAT(opened, ElementsAre("profile"));

    settings.onLogoutFb();
    EXPECT_TRUE(game.findLabel(profile().identity.getName()));
    EXPECT_FALSE(game.findPicture(res::MAINDIAMOND)) << "the hint stays away";
    back();
    // The login and the logout together cause one refresh, while the first visit, without either,
    // caused none.
    EXPECT_EQ(refreshes, 1);
}

class GiftCode : public MetaScreens {
protected:
    GiftCode() {
        open(&Hub::addLayerSetting);
        tapText(res::text::redeem_title);
        // The tests below expect this item to arrive as three energy5 bags.
        game.http().reply("giftcode.php", R"({"errorcode": 0, "items": [{"type": 9, "count": 3}]})");
    }

    // Needs the gift code popup to be open. It also waits out the tap, so a reply that is not held
    // has been handled on return.
    void enter(std::string_view code) {
        game.tap(*game.find<engine::TextBox>());
        game.type(code);
        tapText(res::text::ok);
    }
};

TEST_F(GiftCode, NothingClosesThePopupWhileTheAnswerIsAwaited) {
    game.http().hold("giftcode.php");
    // The code has 18 characters, of which the box keeps 16, as the request checked below shows.
    enter("0123456789abcdefgh");
    // This tap and the two after it come while the reply is held. They must neither send a second
    // request nor close the popup.
    tapText(res::text::ok);
    tapPicture(res::STARTCLOSE);
    back();
    ASSERT_TRUE(game.find<LayerRedeem>());

    game.http().release("giftcode.php");
    game.run(kSettled);
    EXPECT_FALSE(game.find<LayerRedeem>());
    EXPECT_TRUE(game.find<LayerSetting>());
    EXPECT_EQ(bags(core::ToolType::energy5), 3);
    const auto requests = game.http().requestsTo("giftcode.php");
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(platform::formField(requests[0], "giftcode"), "0123456789abcdef");
}

TEST_F(GiftCode, AfterAFailureTheSameCodeCanBeSentAgain) {
    // The box is still empty, so nothing may be sent.
    tapText(res::text::ok);
    EXPECT_TRUE(game.http().requestsTo("giftcode.php").empty());

    game.http().fail("giftcode.php");
    enter("abc");
    EXPECT_TRUE(game.findText(res::text::network_error));
    game.run(3);
    game.http().reply("giftcode.php", R"({"errorcode": 2})");
    // Nothing is typed again: the box must have kept "abc" through the failure.
    tapText(res::text::ok);
    EXPECT_TRUE(game.findText(res::text::redeem_tip_used));
}

TEST_F(GiftCode, AGiftIsCreditedThoughThePopupHasGone) {
    game.http().hold("giftcode.php");
    enter("abc");
    // The popup goes with the scene while its request is open, so the credit cannot depend on the
    // popup being there.
    game.director().replaceScene();
    game.step(2);
    game.http().release("giftcode.php");
    game.step(2);
    EXPECT_EQ(bags(core::ToolType::energy5), 3);
}

TEST_F(GiftCode, AGiftThatTheBagHasNoRoomForIsRefusedWithATipAndTakenOnceThereIsRoom) {
    // A bag holds up to 999. With 997 in it a gift of 3 would make 1000 and is refused whole, not
    // cut down to 2. Once one is taken out, 996 and 3 make exactly 999.
    profile().toolModel.grant({core::ToolType::energy5, 997});
    enter("abc");
    EXPECT_TRUE(game.findText(res::text::redeem_tip_full));
    EXPECT_TRUE(game.find<LayerRedeem>());
    EXPECT_EQ(bags(core::ToolType::energy5), 997);

    profile().energyBags.addEnergyBag(core::ToolType::energy5, -1);
    game.run(3);
    tapText(res::text::ok);
    game.run(kSettled);
    EXPECT_FALSE(game.find<LayerRedeem>());
    EXPECT_EQ(bags(core::ToolType::energy5), 999);
}

TEST_F(MetaScreens, RatingPaysOnceAndDecliningPaysNothing) {
    const int before = diamonds();
    open(&Hub::addLayerRate, 10, true);
    back();
    EXPECT_EQ(diamonds(), before);

    open(&Hub::addLayerRate, 10, true);
    // Waiting only for the release puts the second tap on a popup that is still on its way out,
    // where it must not pay again.
    tapText(res::text::rate, kReleased);
    tapText(res::text::rate);
    EXPECT_EQ(diamonds(), before + 10);
    EXPECT_FALSE(hub().getLayerGray());
}

TEST_F(MetaScreens, OnlyItsButtonClosesTheNotice) {
    open(&Hub::addLayerNotice);
    back();
    EXPECT_TRUE(game.find<LayerNotice>());
    tapText(res::text::Claim);
    EXPECT_FALSE(hub().getLayerGray());
}

/// How many pixels of two pictures of one size differ by more than an edge hidden under the same edge can. Where an
/// edge covers a share a of a pixel, the one under it shows through by a (1 - a), at most a quarter.
int differingPixels(const engine::Image& one, const engine::Image& other) {
    // A quarter of the full range of 255 is 63.75, rounded up.
    constexpr int kEdgeRounding = 64;
    const auto far = [](std::uint8_t a, std::uint8_t b) { return std::abs(a - b) > kEdgeRounding; };
    int count = 0;
    // Both pictures must have the same size, as one index serves for both. A pixel counts once
    // however many of its channels differ.
    for (std::size_t i = 0; i < one.pixels.size(); ++i) {
        const engine::Color a = one.pixels[i];
        const engine::Color b = other.pixels[i];
        count += far(a.r, b.r) || far(a.g, b.g) || far(a.b, b.b) ? 1 : 0;
    }
    return count;
}

TEST(OverTheSettings, AScreenOpenedFromThemHidesThemWholeTitleAndCloseButtonToo) {
    constexpr double kSettled = 1.3;
    struct Opening {
        std::string_view name;
        std::function<void(harness::Harness&)> tap;
    };
    const Opening openings[] = {
        {"the profile editor", [](harness::Harness& game) { game.tapPicture(res::EDIT_PEN); }},
        {"the gift code", [](harness::Harness& game) { game.tapText(res::text::redeem_title); }},
    };
    for (const platform::Language language : {platform::Language::english, platform::Language::japanese}) {
        harness::Harness game({.language = language, .render = true});
        for (const auto& [name, tap] : openings) {
            SCOPED_TRACE(name);
            game.director().replaceScene();
            game.step();
            ui::services().customManager.addLayerSetting();
            game.run(kSettled);
            tap(game);
            game.run(kSettled);
            // The settings must still be in the scene under the new popup, or the comparison below
            // would prove nothing.
            ASSERT_EQ(game.findAll<ui::PopLayer>().size(), 2U);

            const engine::Image over = game.screenshot();
            // No time runs between the two pictures, so any difference comes from a part of the
            // settings that was showing.
            game.find<LayerSetting>()->setVisible(false);
            EXPECT_EQ(differingPixels(over, game.screenshot()), 0);
        }
    }
}

}  // namespace
}  // namespace screens
