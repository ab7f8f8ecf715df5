/*
 * Tests the screens that deal with other players: friends, strangers, mail, profile, sign-in and
 * scores. Each fixture test starts on an empty scene, gives the fake server its replies, opens a
 * popup through the hub and taps what is shown. Results are read from the labels and pictures on
 * screen, from the player's data and from the form fields of the requests sent. Replies have to be
 * set before the action that asks for them, and `settle` lets popups and replies finish before the
 * next check.
 */
#include <gmock/gmock.h>

#include <fmt/core.h>

#include "core/codecs.h"
#include "engine/events/events.h"
#include "engine/runtime/director.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"
#include "engine/widgets/table_view.h"
#include "engine/widgets/text_box.h"
#include "frame/services.h"
#include "harness/harness.h"
#include "platform/files/file_util.h"
#include "player/services.h"
#include "res/social.h"
#include "res/ui.h"
#include "screens/social/friends/layer_add.h"
#include "screens/social/mail/layer_mail_box.h"
#include "screens/social/profile/layer_edit_guide.h"
#include "screens/social/profile/layer_edit_profile.h"
#include "screens/social/profile/layer_fb_loading.h"
#include "screens/social/scores/leader_board.h"
#include "screens/social/widgets/avator_sprite.h"
#include "screens/social/widgets/facebook_button.h"
#include "ui/kit/placing.h"
#include "ui/services.h"

namespace screens {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SocialScreens : public testing::Test {
protected:
    SocialScreens() {
        game.director().replaceScene();
        game.step();
    }

    static ui::CustomManager& hub() { return ui::services().customManager; }
    static player::Services& player() { return ui::services().player; }

    /// Players "p1", "p2", ... who have fewer stars the later they come.
    static std::string players(int count, std::string_view flags = "") {
        // `flags` goes inside each object after the star count, so it has to start with its own
        // comma. For two players without flags the stars are 98 and 97, which keeps the list in
        // the order of the numbers.
        std::string list;
        for (int n = 1; n <= count; ++n) {
            list += fmt::format(R"({}{{"userid": "p{}", "name": "p{}", "star": {}{}}})", n > 1 ? "," : "", n, n, 99 - n,
                                flags);
        }
        return '[' + list + ']';
    }
    // The reply must be in place before the manager asks for it. The three steps let it arrive, so
    // the friends are known when a popup opens.
    void loadFriends(const std::string& list) {
        game.http().reply("loadfriend2.php", list);
        player().randomFriendsManager.loadFriends();
        game.step(3);
    }

    void settle() { game.run(1.2); }
    void tapText(std::string_view key) {
        game.tapText(key);
        settle();
    }
    void tapName(std::string_view name) {
        // A failed assertion leaves only this helper, not the test. It is here so that a missing
        // label is not dereferenced below.
        ASSERT_TRUE(game.findLabel(name)) << name;
        game.tap(*game.findLabel(name));
    }
    // Needs the sign-in box to be open and ready for typing. The reply is set first because
    // signing in asks for the player's data.
    void logIn() {
        game.http().reply("loaddata.php", "");
        game.type("Daisy");
        tapText(res::text::standin_facebook_sign_in);
    }

    // Gives one value for each request, in the order sent. A request without the field yields
    // "(none)", which keeps it apart from one with an empty value.
    std::vector<std::string> sent(std::string_view endpoint, std::string_view field = "fuids") const {
        std::vector<std::string> values;
        for (const auto& request : game.http().requestsTo(endpoint)) {
            values.push_back(platform::formField(request, field).value_or("(none)"));
        }
        return values;
    }
    // Expected lists go through the game's own conversion, so they can be compared with a form
    // field as it was sent.
    static std::string ids(const player::GameIds& list) {
        return player::convertCommonStringToUrlString(player::idListText(list));
    }

    harness::Harness game;
};

TEST_F(SocialScreens, OnlyTheFriendsTickedAtTheEndAreRemoved) {
    loadFriends(players(12));
    game.http().reply("delfriend2.php", "OK");
    hub().addLayerAddfriend();
    settle();
    tapText(res::text::manage_friends);
    // Cancelling must drop this tick: when the mode is entered again, removing sends nothing.
    tapName("p1");
    tapText(res::text::cancel);
    tapText(res::text::manage_friends);
    tapText(res::text::remove_friends);
    EXPECT_THAT(sent("delfriend2.php"), IsEmpty());

    tapName("p2");
    // A drag of 30 that begins on p3 scrolls the list and must not tick that row.
    const engine::Vec2 third = game.findLabel("p3")->worldBox().center();
    game.drag(third, third + engine::Vec2{0, 30}, 1);
    settle();
    tapName("p4");
    tapText(res::text::remove_friends);

    EXPECT_THAT(sent("delfriend2.php"), ElementsAre(ids({"p2", "p4"})));
    EXPECT_FALSE(game.findLabel("p2"));
    // The list stays scrolled after the rows have gone and does not jump back to its start.
    EXPECT_GT(game.find<engine::TableView>()->offset(), 0);
    EXPECT_EQ(player().randomFriendsManager.getFriendDatas().size(), 10U);
}

TEST_F(SocialScreens, WithoutFriendsTheRemoveModeOpensWithNothingToTickAndRemoveDoesNothing) {
    loadFriends("[]");
    hub().addLayerAddfriend();
    settle();
    // The player's own row is there, with the first medal, even when no friends are.
    EXPECT_TRUE(game.findText(res::text::me) && game.findPicture(res::MEDAL1));
    tapText(res::text::manage_friends);
    tapText(res::text::remove_friends);
    EXPECT_TRUE(game.findText(res::text::remove_friends)) << "still removing";
    EXPECT_THAT(game.http().requestsTo("delfriend2.php"), IsEmpty());
}

TEST_F(SocialScreens, ANameDrawsItsEmojiAndNothingThatWouldReorderIt) {
    // The harness fails on a glyph that no font has, but one missing from a player's name is no fault of the game: the
    // party face, newer than the emoji font, draws as "?". The skin tone is left out.
    const std::string list =
        R"([{"userid": "p1", "name": "\u202eMimi\ud83d\ude00\u200d\u2066Bob\u2069\ud83d\udc4d\ud83c\udffd\ud83e\udd73",)"
        R"( "star": 9, "sendlife": 1}])";
    // The direction controls U+202E, U+2066 and U+2069 and the joiner U+200D are dropped. The
    // letters stay in their stored order, and so do the three emoji.
    constexpr std::string_view kShown = "Mimi😀Bob👍🥳";
    loadFriends(list);
    hub().addLayerAddfriend();
    settle();
    EXPECT_TRUE(game.findLabel(kShown));
    game.back();
    settle();

    // The `sendlife` flag in the same reply gives the mailbox a row in which to draw the name.
    hub().addLayerMail();
    settle();
    EXPECT_TRUE(game.findLabel(kShown));
    game.back();
    settle();

    game.http().reply("loadstranger.php", list);
    hub().addLayerAdd();
    settle();
    EXPECT_TRUE(game.findLabel(kShown));
}

TEST_F(SocialScreens, FullWidthLettersAndHalfWidthKanaInANameDrawAsTyped) {
    // A Japanese keyboard types these in its full-width and half-width modes.
    constexpr std::string_view kFriend = "ＡＢＣ full";
    constexpr std::string_view kTyped = "ﾊﾅｺ Ｈ１";
    // The label's text would equal the input even if other letters were drawn. So the text is
    // shaped with the label's own font and style, and the characters are collected from the
    // result.
    const auto drawn = [this](std::string_view text) {
        const engine::Label* label = game.findLabel(text);
        if (!label) return std::string("(not shown)");
        std::u32string letters;
        for (const auto& letter :
             engine::shapeText(game.director().fonts(), label->style().font, label->text(), label->style().isOutside)) {
            letters += letter.character;
        }
        return engine::encodeUtf8(letters);
    };
    loadFriends(fmt::format(R"([{{"userid": "p1", "name": "{}", "star": 9}}])", kFriend));
    hub().addLayerAddfriend();
    settle();
    EXPECT_EQ(drawn(kFriend), kFriend);
    game.back();
    settle();

    hub().addLayerEditProfile();
    settle();
    // The current name is cleared first, so that the box holds nothing but what is typed.
    game.find<engine::TextBox>()->setText("");
    game.tap(*game.find<engine::TextBox>());
    game.type(kTyped);
    EXPECT_EQ(drawn(kTyped), kTyped);
}

TEST_F(SocialScreens, SevenStrangersAreOfferedAndOthersFollowAnApplication) {
    // Nine strangers are sent and seven can be offered, which leaves two over and keeps the
    // refresh button in place.
    game.http().reply("loadstranger.php", players(9));
    game.http().reply("applyfriend.php", "OK");
    hub().addLayerAdd();
    settle();
    game.tapPicture(res::REFRESH_STRANGER);
    settle();
    EXPECT_EQ(game.http().requestsTo("loadstranger.php").size(), 2U);

    tapText(res::text::selectall);
    // Everyone is ticked at this point, so the tap takes p1 out of the application.
    tapName("p1");
    // After an application the list is loaded again. Seven strangers fill the popup with none left
    // over, so the refresh button goes, and the new rows start without ticks.
    game.http().reply("loadstranger.php", players(7));
    tapText(res::text::send_request);
    EXPECT_THAT(sent("applyfriend.php"), ElementsAre(ids({"p2", "p3", "p4", "p5", "p6", "p7"})));
    EXPECT_FALSE(game.findPicture(res::REFRESH_STRANGER));
    EXPECT_FALSE(game.findPicture(res::TICK));
}

TEST_F(SocialScreens, AStrangerReplyReachesOnlyItsOwnPopupAndNonsenseIsAFailure) {
    // Holding the endpoint leaves the first popup's request open while that popup is closed and a
    // second one sends its own.
    game.http().hold("loadstranger.php");
    hub().addLayerAdd();
    settle();
    game.back();
    game.waitUntilGone<LayerAdd>();
    hub().addLayerAdd();
    settle();

    int replies = 0;
    game.http().respond("loadstranger.php", [&replies](const auto&) {
        // The first reply belongs to the closed popup, so its players must not turn up in the open
        // one. The second is not JSON and has to end in the error text, not in endless loading.
        return platform::HttpReply{.response = ++replies == 1 ? players(3) : "<html>"};
    });
    game.http().release("loadstranger.php");
    settle();
    EXPECT_FALSE(game.findLabel("p1"));
    EXPECT_FALSE(game.findPicture(res::FRIENDS_LOADING));
    EXPECT_TRUE(game.findText(res::text::network_error));
}

TEST_F(SocialScreens, LivesAreAskedOfTheTickedFriendsAndNeverOfNobody) {
    loadFriends(players(3));
    hub().addLayerSendAskLives(ui::LivesRequest::ask);
    settle();
    // The friends start out ticked, so this tap clears them all, and the send that follows must
    // make no request.
    tapText(res::text::selectall);
    tapText(res::text::send_request);
    tapName("p3");
    tapName("p1");
    tapText(res::text::send_request);
    // The request names the friends in list order, not in the order of the taps.
    EXPECT_THAT(sent("asklife.php"), ElementsAre(ids({"p1", "p3"})));
    EXPECT_FALSE(hub().getLayerGray());
}

TEST_F(SocialScreens, TheMailboxPaysEachLifeOnceAndClosesAfterTheLast) {
    loadFriends(players(3, R"(, "sendlife": 1)"));
    hub().addLayerMail();
    settle();
    EXPECT_TRUE(game.findLabel("x1"));
    tapText(res::text::mail_accept);
    EXPECT_TRUE(game.find<LayerMailBox>());

    // The place is kept because the button may go while the taps are still coming. Twenty taps are
    // far more than the two lives left, yet the bag must end at three.
    const engine::Vec2 acceptAll = game.findText(res::text::accept_all)->worldBox().center();
    for (int taps = 0; taps < 20; ++taps) game.tap(acceptAll);
    settle();
    EXPECT_EQ(player().userData.energyBags.getEnergyBagNum(core::ToolType::energy1), 3);
    EXPECT_EQ(player().requestManager.getRequestCount(), 0);
    EXPECT_FALSE(hub().getLayerGray());
}

TEST_F(SocialScreens, ALifeThatTheBagHasNoRoomForStaysInTheMailboxAndThePlayerIsTold) {
    loadFriends(players(2, R"(, "sendlife": 1)"));
    // One place is left below the limit of 999, so the first life fits and the second does not.
    player().userData.energyBags.addEnergyBag(core::ToolType::energy1, 998);
    hub().addLayerMail();
    settle();
    tapText(res::text::mail_accept);
    EXPECT_EQ(player().userData.energyBags.getEnergyBagNum(core::ToolType::energy1), 999);
    // Only half a second is run here, so that the tip is still on screen when it is looked for.
    game.tapText(res::text::mail_accept);
    game.run(0.5);
    EXPECT_TRUE(game.findText(res::text::mail_tip_full));
    EXPECT_EQ(player().userData.energyBags.getEnergyBagNum(core::ToolType::energy1), 999);
    EXPECT_EQ(player().requestManager.getRequestCount(), 1);
    // The refused life was not reported to the server, so it can still be accepted later.
    EXPECT_EQ(sent("receivelife.php").size(), 1U);
    game.run(3);
    EXPECT_TRUE(game.find<LayerMailBox>());
    EXPECT_TRUE(game.findText(res::text::mail_accept));
}

TEST(MailboxRows, KeepTheCountOfLivesClearOfItsPictureItsWordsAndTheAnswerButton) {
    for (const platform::Language language : {platform::Language::english, platform::Language::japanese}) {
        SCOPED_TRACE(fmt::format("in language {}", core::toInt(language)));
        harness::Harness game({.language = language});
        game.director().replaceScene();
        game.step();
        // One friend who both sends a life and asks for one gives two rows, each with its own
        // words and an "x1".
        game.http().reply("loadfriend2.php", R"([{"userid": "p1", "name": "p1", "sendlife": 1, "asklife": 1}])");
        ui::services().player.randomFriendsManager.loadFriends();
        game.step(3);
        ui::services().customManager.addLayerMail();
        game.run(1.2);

        const auto counts =
            game.findAll<engine::Label>([](const engine::Label& label) { return label.text() == "x1"; });
        ASSERT_EQ(counts.size(), 2U);
        for (const engine::Label* count : counts) {
            engine::Node& row = *count->parent();
            const auto isWords = [](const engine::Label& label) {
                return label.text() == ui::text(res::text::mail_tip2) || label.text() == ui::text(res::text::mail_tip3);
            };
            // The count, its picture, its words and the answer button.
            const engine::Node* parts[] = {count, harness::findPicture(row, res::ENERGY1),
                                           harness::find<engine::Label>(row, isWords),
                                           harness::find<ui::NodeButton>(row)};
            // Each pair is compared once: four parts make six pairs. A part is checked for null
            // before it is compared, and the earlier ones have passed that check already.
            for (std::size_t one = 0; one < std::size(parts); ++one) {
                ASSERT_TRUE(parts[one]);
                for (std::size_t other = 0; other < one; ++other) {
                    EXPECT_FALSE(parts[one]->worldBox().intersects(parts[other]->worldBox()))
                        << "parts " << other << " and " << one << " of the row";
                }
            }
        }
    }
}

TEST_F(SocialScreens, ABlankNameIsNeverKeptAndAnyOtherIsKeptAsTyped) {
    player::Identity& me = player().userData.identity;
    const std::string guest = me.getName();
    hub().addLayerEditGuide();
    settle();
    // Two spaces are blank. The guide closes all the same, and the guest name stays.
    game.type("  ");
    tapText(res::text::ok);
    EXPECT_FALSE(game.find<LayerEditGuide>());
    EXPECT_EQ(me.getName(), guest);

    // This avatar stands in the scene outside the popup, to show that a saved change reaches
    // avatars that are already on screen.
    AvatorSprite& avatar = addAvatar(game.scene(), {0, 450}, me.getFacebookInfo(), 80);
    hub().addLayerEditProfile();
    settle();
    game.tapPicture(res::AVATOR_7);
    game.find<engine::TextBox>()->setText(" ");
    tapText(res::text::ok);
    ASSERT_TRUE(game.find<LayerEditProfile>());
    // A blank name keeps the editor open and holds back the whole edit, so the picked picture is
    // not stored either.
    EXPECT_EQ(me.getIconName(), 1);

    game.tap(*game.find<engine::TextBox>());
    game.type("Daisy ");
    tapText(res::text::ok);
    // The first space is the one set above, as typing adds to what the box holds. Spaces at the
    // ends are kept once there is a letter between them.
    EXPECT_EQ(me.getName(), " Daisy ");
    EXPECT_EQ(sent("saveprofile.php", "icon").back(), "7");
    EXPECT_TRUE(harness::findPicture(avatar, res::AVATOR_7));
}

TEST_F(SocialScreens, AnAvatarWaitsForItsPictureAndDropsItAtTheLogout) {
    platform::FileUtil& files = game.host().files;
    const auto card = std::make_shared<player::PlayerInfo>(player().social);
    card->setFacebookId("5");
    // The picture's file is named by a hash. The test writes to the same path later, in place of a
    // download.
    card->setFacebookPicPath(files.getWritablePath() + ".facebook/" + core::md5("url"));
    AvatorSprite& avatar = addAvatar(game.scene(), {0, 450}, card, 80);
    const auto shows = [&avatar](std::string_view picture) { return harness::findPicture(avatar, picture) != nullptr; };
    game.tap(ui::placeAt(game.scene().add<FacebookButton>(true), {0, -450}));
    settle();
    // The file exists but is not a picture, so the avatar has to go on showing the placeholder and
    // the loading sign.
    ASSERT_TRUE(files.writeFile(card->getFacebookPicPath(), "no picture"));
    logIn();
    EXPECT_TRUE(shows(res::HEAD_PORTRAIT) && shows(res::FBLOADING));

    ASSERT_TRUE(files.writeFile(card->getFacebookPicPath(), *files.readResource("images/events.png")));
    hub().sendEvent("fb_refresh_pics");
    EXPECT_FALSE(shows(res::HEAD_PORTRAIT) || shows(res::AVATOR_1));

    tapText(res::text::LOG_OUT);
    EXPECT_TRUE(shows(res::AVATOR_1));
    EXPECT_TRUE(game.findText(res::text::Connect));
}

TEST_F(SocialScreens, TheSettingsCardFollowsTheEditorAndTheLogin) {
    hub().addLayerSetting();
    settle();
    game.tapPicture(res::EDIT_PEN);
    settle();
    game.find<engine::TextBox>()->setText("Farmer");
    tapText(res::text::ok);
    EXPECT_TRUE(game.findLabel("Farmer"));

    tapText(res::text::Connect);
    logIn();
    EXPECT_TRUE(game.findLabel("Daisy"));
    tapText(res::text::LOG_OUT);
    // The login name covers the player's own name without replacing it, so the edited name returns
    // at the logout.
    EXPECT_TRUE(game.findLabel("Farmer"));
}

TEST_F(SocialScreens, TheSignInBoxAnswersHoweverItGoes) {
    // The back key, the close button and the loss of the whole scene must all end the login in the
    // same way.
    const std::function<void()> waysOut[] = {[this] { game.back(); }, [this] { game.tapPicture(res::STARTCLOSE); },
                                             [this] { game.director().replaceScene(); }};
    for (const auto& leave : waysOut) {
        player().facebookManager.facebookLogin();
        settle();
        // Signing in with an empty box leaves the login open, so each way out starts from an
        // unfinished one.
        tapText(res::text::standin_facebook_sign_in);
        EXPECT_FALSE(player().facebookManager.isFacebookLoginFinish()) << "a name is needed";
        leave();
        settle();
        // Finished does not mean logged in: whoever waits for the login must be released even when
        // the player turns away.
        EXPECT_TRUE(player().facebookManager.isFacebookLoginFinish());
        EXPECT_FALSE(player().facebookManager.hasFacebookLogin());
        EXPECT_FALSE(game.find<LayerFBLoading>());
    }
}

TEST_F(SocialScreens, ALoginThroughTheScoreStripRedrawsTheMapAfterwards) {
    int redraws = 0;
    const auto listener = engine::events().on("refreshMap", [&redraws] { ++redraws; });
    hub().addLayerStart(1);
    settle();
    EXPECT_TRUE(game.findText(res::text::leader_descrip));
    game.tapPicture(res::F);
    settle();

    // Signing in loads friends and scores at once, so both replies have to be ready before it.
    game.http().reply("loadfriend2.php", players(2));
    game.http().reply("loadscore.php", R"({"p1": {"1": 0}, "p2": {"1": 1002003}})");
    logIn();
    EXPECT_TRUE(game.findText(res::text::invite_friend));
    EXPECT_TRUE(game.findLabel("1,002,003"));
    // A score of 0 counts as not having played the level, so p1 gets no place in the strip.
    EXPECT_FALSE(game.findLabel("p1"));

    game.back();
    game.waitUntilGone<LeaderBoard>();
    // The login asks for one redraw in all, counted once the strip has gone.
    EXPECT_EQ(redraws, 1);
}

TEST(ConvertScore, GroupsDigitsByThree) {
    // The values stand on both sides of the first comma, 999 and 1000. Zero must give a digit and
    // not an empty text.
    EXPECT_THAT((std::array{convertScore(0), convertScore(999), convertScore(1000), convertScore(100'000)}),
                ElementsAre("0", "999", "1,000", "100,000"));
}

}  // namespace
}  // namespace screens
