/*
 * Runs the meta features around the levels (wheel, daily sign-in, bag, gift codes, events) against
 * a simulated player and checks what is paid, what is refused and what the save keeps. The wheel
 * tests call pure functions, while the others go through the fixture's player, services, scripted
 * HTTP replies and movable clock. Gift code tests script the server's answer, send a code and run
 * one step for the answer to arrive. The two long tests at the end are tables of closures that
 * share one player across their rows, so each row first brings its balance to a known distance
 * from the limit. One table covers rewards that can be refused and must then change nothing, the
 * other covers gains that must be kept in full beyond the limit.
 */
#include "../fixture.h"
#include "board/level/level_manager.h"
#include "player/events/adventure_info.h"
#include "player/events/christmas_info.h"
#include "player/events/easter_info.h"
#include "player/level/level_end.h"
#include "player/level/level_offers.h"
#include "player/level/level_start.h"
#include "player/meta/bag.h"
#include "player/meta/bonus_wheel.h"
#include "player/meta/event_list.h"
#include "player/meta/gift_code.h"
#include "player/meta/sign_in.h"
#include "player/profile/boosters.h"
#include "player/store/calendar_info.h"
#include "player/store/catalogue.h"

namespace player {
namespace {

TEST(BonusWheel, DrawsByWeightAndNeverWalksPastTheLastPrize) {
    // The draws 0 and 0.1 share prize 0, so the weights are uneven. The last pair lies just above
    // 1, as rounding may produce, and must still give prize 7 and not an index past the end.
    const std::pair<double, std::size_t> cases[] = {{0, 0}, {0.1, 0}, {0.255, 1}, {0.5, 4}, {0.99, 7}, {1.0000001, 7}};
    for (const auto& [draw, prize] : cases) EXPECT_EQ(bonusWheel::getCurrentGift(draw), prize) << draw;
}

TEST(BonusWheel, StopsOnTheDrawnPrizeSpinAfterSpin) {
    core::Random random(7);
    float rotation = 0;
    for (int spin = 0; spin < 500; ++spin) {
        // A second generator built from the same state foretells the draw without advancing
        // `random`, so getDeltaAngle() then makes the same draw itself. This order matters: once
        // getDeltaAngle() has run, the state has moved on.
        const std::size_t drawn = bonusWheel::getCurrentGift(core::Random(random.state()).unit());
        const float delta = bonusWheel::getDeltaAngle(rotation, random);
        ASSERT_THAT(delta, testing::AllOf(testing::Ge(2534), testing::Le(3251)));
        // The rotation adds up and is not reset, so each spin starts where the last one stopped.
        // getDeltaAngle() has to allow for that starting angle, or the wheel would rest on another
        // prize from the second spin on.
        rotation += bonusWheel::getAngle(delta, bonusWheel::kSpinSeconds);
        ASSERT_EQ(bonusWheel::getCurrentGiftId(rotation), drawn);
    }
}

TEST(BonusWheel, SpeedsUpCruisesAndSlowsDownWithoutAJump) {
    // For a total of 3000 the wheel covers 500 in the first second, 1000 in the next and the
    // remaining 1500 by second 5, then rests. The times just before 1 and 2 probe both sides of a
    // change of phase. At 1000 per second a gap of 0.0001 s is a difference of about 0.1, within
    // the tolerance of 0.2.
    const std::pair<float, float> cases[] = {{0, 0},    {0.9999F, 500}, {1, 500}, {1.9999F, 1500},
                                             {2, 1500}, {5, 3000},      {9, 3000}};
    for (const auto& [seconds, angle] : cases) EXPECT_NEAR(bonusWheel::getAngle(3000, seconds), angle, 0.2) << seconds;
}

class Meta : public PlayerTest {
protected:
    // Returns nullopt when no answer came within the single step. The callback writes to a local
    // variable, so the answer has to arrive before this method returns. A test that redeems twice
    // with the default code relies on the first attempt not having been granted.
    std::optional<GiftCodeResult> redeem(const std::string& reply, const std::string& code = "abc123") {
        http.reply("giftcode.php", reply);
        std::optional<GiftCodeResult> result;
        sendGiftCode(services(), code, [&result](GiftCodeResult answer) { result = answer; });
        step();
        return result;
    }
    /// With a code of its own each time: a code is granted once.
    void grant(std::string_view items) {
        const std::string code = "gift" + std::to_string(++_grants);
        // The doubled braces are fmt's escape for literal JSON braces, and only the inner {} is
        // replaced by the items.
        ASSERT_EQ(redeem(fmt::format(R"({{"errorcode": 0, "items": [{}]}})", items), code), GiftCodeResult::granted);
    }

private:
    int _grants = 0;
};

TEST_F(Meta, SignInPaysEachDayOnce) {
    announceTime();
    const int coins = me().wallet.getCoin();
    const int diamonds = me().wallet.getDiamond();
    for (int day = 1; day <= DailyRewards::kRunLength; ++day) {
        ASSERT_EQ(me().daily.getCurDay().day, day);
        EXPECT_TRUE(claimSignIn(services().context, me(), day));
        // A second claim on the same day must be refused, so the totals after the loop count every
        // day of the run once.
        EXPECT_FALSE(claimSignIn(services().context, me(), day));
        wait(kDay);
    }
    EXPECT_EQ(me().wallet.getCoin() - coins, 2000);
    EXPECT_EQ(me().wallet.getDiamond() - diamonds, 30);
    EXPECT_EQ(me().energyBags.getEnergyBagNum(ToolType::energy5), 3);
    EXPECT_THAT(calls, Contains(HasSubstr("10600")));
}

TEST_F(Meta, TheBagListsLimitedUnitsBeforeTheirStockAndDropsExpiredOnes) {
    // Empties the starting bag by granting each entry its own count as a negative number. Every
    // entry must have a type here, since the type is dereferenced. Entries without one, like the
    // eggs added below, would break this loop.
    for (const BagEntry& held : listBag(me())) me().toolModel.grant({*held.type, -held.count});
    me().boosters.pushLimitTool(ToolType::forceremove);
    // Limited units last kDay, so one second more expires the forceremove unit pushed before. The
    // two rearrange units are pushed after the wait and are still valid when the bag is listed.
    wait(kDay + 1);
    me().boosters.pushLimitTool(ToolType::rearrange, 2);
    me().getEasterInfo().addEgg(9);
    // These are granted in the reverse of the order expected below, so the list can't simply be
    // following the order of the grants.
    for (const ToolType type :
         {ToolType::energy5, ToolType::arrowsetting, ToolType::forceremove, ToolType::rearrange}) {
        me().toolModel.grant({type, 3});
    }
    // Limited units are listed one by one with a count of 1 and their own expiry time, which is
    // why two pushed units give two equal entries and not one entry of 2.
    const BagEntry limited{ToolType::rearrange, 1, clock.now() + kDay};
    EXPECT_THAT(listBag(me()), ElementsAre(limited, limited, BagEntry{ToolType::rearrange, 3},
                                           BagEntry{ToolType::forceremove, 3}, BagEntry{ToolType::arrowsetting, 3},
                                           BagEntry{ToolType::energy5, 3}, BagEntry{std::nullopt, 9}));
}

TEST_F(Meta, AMalformedGiftCodeIsNeverSent) {
    // The scripted reply would grant the gift, so `incorrect` can only come from the check made
    // before sending. The samples hold a capital letter, a space, a hyphen, characters that would
    // add a parameter to the request, and a character outside ASCII. An asterisk is allowed, as
    // the last check shows.
    for (const char* code : {"Abc", "a b", "a-b", "a&game=x", "あ"}) {
        EXPECT_EQ(redeem(R"({"errorcode": 0})", code), GiftCodeResult::incorrect) << code;
    }
    EXPECT_THAT(http.requestsTo("giftcode.php"), IsEmpty());
    EXPECT_EQ(redeem(R"({"errorcode": 0})", "a*9"), GiftCodeResult::granted);
}

TEST_F(Meta, OnlyASuccessfulReplyPaysAGift) {
    const int diamonds = me().wallet.getDiamond();
    // The closing brace belongs to the whole reply, so each caller supplies only the opening part.
    // The replies that parse all carry 5 diamonds, so an unchanged balance shows that the items
    // are ignored unless the error code is present and 0.
    const std::string items = R"("items": [{"type": 1, "count": 5}]})";
    EXPECT_EQ(redeem(R"({"errorcode": 2, )" + items), GiftCodeResult::used);
    EXPECT_EQ(redeem(R"({"errorcode": 1, )" + items), GiftCodeResult::incorrect);
    EXPECT_EQ(redeem("{" + items), GiftCodeResult::incorrect);
    EXPECT_EQ(redeem("<html>"), GiftCodeResult::networkError);
    EXPECT_EQ(me().wallet.getDiamond(), diamonds);
}

TEST_F(Meta, AGiftTakesTheLastItemOfEachTypeAndTakesNothingAway) {
    const int diamonds = me().wallet.getDiamond();
    const int coins = me().wallet.getCoin();
    // Type 1 comes twice, first as 5 and then as the strings "1" and "7": the later entry replaces
    // the earlier, giving 7 diamonds and not 12. A negative count takes no coins, and a count that
    // is no number gives nothing.
    grant(R"({"type": 1, "count": 5}, {"type": "1", "count": "7"}, {"type": 2, "count": -50},
             {"type": 8, "count": 2}, {"type": 9, "count": "many"}, {"type": 11, "count": 2})");
    EXPECT_EQ(me().wallet.getDiamond(), diamonds + 7);
    EXPECT_EQ(me().wallet.getCoin(), coins);
    EXPECT_EQ(me().energyBags.getEnergyBagNum(ToolType::energy30), 2);
    EXPECT_EQ(me().energyBags.getEnergyBagNum(ToolType::energy5), 0);
    // Type 11 acts as a flag and not as an amount: a count of 2 leaves the player without a
    // purchase, and only the later count of 1 sets it.
    EXPECT_FALSE(me().purchases.hasPurchased());

    grant(R"({"type": 11, "count": 1})");
    EXPECT_TRUE(me().purchases.hasPurchased());
}

TEST_F(Meta, AGiftTakesNoMoreItemsThanItHasKindsAndNoLongerAnswer) {
    const int diamonds = me().wallet.getDiamond();
    // One of each kind is the largest gift, and items of no kind take up no room.
    grant(R"({"type": 12, "count": 50}, {"type": "many", "count": 50}, {"type": 1, "count": 1}, {"type": 2, "count": 2},
             {"type": 3, "count": 0}, {"type": 4, "count": 4}, {"type": 5, "count": 5}, {"type": 6, "count": 6},
             {"type": 7, "count": 7}, {"type": 8, "count": 8}, {"type": 9, "count": 9}, {"type": 10, "count": 10},
             {"type": 11, "count": 1})");
    EXPECT_EQ(me().wallet.getDiamond(), diamonds + 1);
    // Type 10 is the twelfth entry of the list, yet it is paid, because the first two entries are
    // of no known kind and don't use up the limit of eleven.
    EXPECT_EQ(me().energyBags.getEnergyBagNum(ToolType::energy1), 10);
    EXPECT_TRUE(me().purchases.hasPurchased());

    // One diamond item and ten coin items fill the eleven places, so the twelfth item, 1000
    // diamonds, is not read. Had it been, it would have replaced the 5. The total is therefore 1
    // from the first gift plus 5, or 6.
    std::string items = R"({"type": 1, "count": 5})";
    for (int item = 1; item < 11; ++item) items += R"(, {"type": 2, "count": 1})";
    grant(items + R"(, {"type": 1, "count": 1000})");
    EXPECT_EQ(me().wallet.getDiamond(), diamonds + 6);

    // A thousand more items make the answer some 28,000 characters longer. It is then refused as a
    // whole and reported as a network error, not cut down to its first items.
    for (int item = 0; item < 1000; ++item) items += R"(, {"type": 1, "count": 1000})";
    EXPECT_EQ(redeem(fmt::format(R"({{"errorcode": 0, "items": [{}]}})", items)), GiftCodeResult::networkError);
    EXPECT_EQ(me().wallet.getDiamond(), diamonds + 6);
}

TEST_F(Meta, AGiftCodeNamesThePlayerAndItsGoodsAreGrantedOnceHoweverOftenTheServerAnswers) {
    const int diamonds = me().wallet.getDiamond();
    const std::string reply = R"({"errorcode": 0, "items": [{"type": 1, "count": 5}, {"type": 7, "count": 2}]})";
    EXPECT_EQ(redeem(reply, "moo"), GiftCodeResult::granted);
    EXPECT_EQ(sent("giftcode.php", "userid"), me().identity.getId());
    // Saved with its code in the frame of the answer.
    EXPECT_EQ(saved()["diamond"].integer(), diamonds + 5);
    EXPECT_EQ(saved()["giftCodes"].dump(), R"(["moo"])");

    // The scripted reply would grant the goods again, so `used` comes from the player's own record
    // of codes. The restart that follows shows that the record is read back from the save.
    EXPECT_EQ(redeem(reply, "moo"), GiftCodeResult::used);
    restart();
    EXPECT_EQ(redeem(reply, "moo"), GiftCodeResult::used);
    // A kept code is not asked for again, so the server's repeats stay among the codes that the profile keeps.
    EXPECT_EQ(http.requestsTo("giftcode.php").size(), 1U);
    EXPECT_EQ(me().wallet.getDiamond(), diamonds + 5);
    EXPECT_EQ(me().boosters.getTool(ToolType::rearrange), 2);
    EXPECT_EQ(redeem(reply, "moo2"), GiftCodeResult::granted);
    EXPECT_EQ(me().wallet.getDiamond(), diamonds + 10);
}

TEST_F(Meta, TheRecordOfRedeemedCodesTakesOnlyCodesAndKeepsTheLatest) {
    // Loading drops the capital letter, the space, the empty string, the entry that is no string,
    // the repeated "moo" and the code of 17 characters. Two codes remain, in the order they were
    // saved.
    load(R"({"giftCodes": ["moo", "Moo", "a b", "", [], "moo", "12345678901234567", "a*9"]})");
    EXPECT_THAT(me().getDataToSave().dump(), HasSubstr(R"("giftCodes":["moo","a*9"])"));
    // With two codes already held, adding kMostGiftCodes - 1 more goes one over the limit, which
    // pushes out only the oldest, "moo". Adding "last" then pushes out "a*9", and "c0" becomes the
    // oldest one kept.
    for (int code = 0; code < core::kMostGiftCodes - 1; ++code) me().redeemedCodes.add("c" + std::to_string(code));
    EXPECT_FALSE(me().redeemedCodes.contains("moo"));
    EXPECT_TRUE(me().redeemedCodes.contains("a*9"));
    me().redeemedCodes.add("last");
    EXPECT_FALSE(me().redeemedCodes.contains("a*9"));
    EXPECT_TRUE(me().redeemedCodes.contains("c0"));
}

TEST_F(Meta, AGiftThatWouldPassAMostIsNotTakenWhileThereIsNoRoom) {
    struct Case {
        int item;
        ToolType type;
    };
    // Pairs the item number the server sends with the kind it fills. Types 3 and 11 are absent
    // because they move the level and set the purchase flag, so they have no room to run out of.
    const Case cases[] = {{1, ToolType::diamond},  {2, ToolType::coin},         {4, ToolType::forceremove},
                          {5, ToolType::moveadd5}, {6, ToolType::arrowsetting}, {7, ToolType::rearrange},
                          {8, ToolType::energy30}, {9, ToolType::energy5},      {10, ToolType::energy1}};
    for (const auto& [item, type] : cases) {
        // Each case starts from a new player, since the case before left the purchase flag set and
        // the level at 9.
        me().initNewUserData();
        ToolModel& goods = me().toolModel;
        // Returns the room still left for the kind, not the amount owned. Granting one less than
        // that leaves room for exactly one unit.
        const auto held = [&] { return goods.room(type); };
        goods.grant({type, held() - 1});
        const std::string code = "full" + std::to_string(item);
        const auto gift = [&](int count) {
            return fmt::format(R"({{"errorcode": 0, "items": [{{"type": {}, "count": {}}}, {{"type": 11, "count": 1}},
                                   {{"type": 3, "count": 9}}]}})",
                               item, count);
        };
        // Two units don't fit where one does, so the whole gift is refused, including the purchase
        // flag and the level that would have fitted. The code must stay out of the record as well,
        // or the player could not redeem it again after making room.
        EXPECT_EQ(redeem(gift(2), code), GiftCodeResult::noRoom) << item;
        EXPECT_EQ(held(), 1) << item;
        EXPECT_FALSE(me().purchases.hasPurchased()) << item;
        EXPECT_EQ(me().progress.getCurLevel(), 1) << item;
        EXPECT_FALSE(me().redeemedCodes.contains(code)) << item;

        // The same code now carries one unit, which fits exactly: the room falls to 0, and the
        // other two items are paid along with it.
        EXPECT_EQ(redeem(gift(1), code), GiftCodeResult::granted) << item;
        EXPECT_EQ(held(), 0) << item;
        EXPECT_TRUE(me().purchases.hasPurchased()) << item;
        EXPECT_EQ(me().progress.getCurLevel(), 9) << item;
    }
}

TEST_F(Meta, AnItemOfATypeWithAFractionIsNoItem) {
    const int diamonds = me().wallet.getDiamond();
    // Cutting off the fraction would turn 3.5 into a move to level 510 and "1.5" into 5 diamonds.
    // Both items must be dropped instead.
    grant(R"({"type": 3.5, "count": 510}, {"type": "1.5", "count": 5})");
    EXPECT_EQ(me().progress.getCurLevel(), 1);
    EXPECT_EQ(me().wallet.getDiamond(), diamonds);
}

TEST_F(Meta, ALevelGrantOnlyMovesOnClearsTheGateAndEndsAtTheLastLevel) {
    Progress& progress = me().progress;
    progress.setCurLevel(15);
    progress.setLock(true);
    progress.getLevelInfo(2).score = 9'000'000;
    // A grant of the level the player is already on changes nothing: the gate stays locked and no
    // stars are given to the levels passed.
    grant(R"({"type": 3, "count": 15})");
    EXPECT_TRUE(progress.needUnlock());
    EXPECT_EQ(progress.getTotalStar(), 0);

    grant(R"({"type": 3, "count": 20})");
    EXPECT_FALSE(progress.needUnlock());
    EXPECT_EQ(progress.getCurLevel(), 20);
    // Skipped levels are filled in as won with three stars, at the score that three stars need,
    // but a better score already held is kept. Level 20 is the one now to be played, so its record
    // stays empty.
    EXPECT_EQ(progress.levelInfo(2).score, 9'000'000);
    EXPECT_EQ(progress.levelInfo(19), (LevelRecord{false, services().levels.findRecord(19)->starScore[2], 3}));
    EXPECT_EQ(progress.levelInfo(20), (LevelRecord{false, 0, 0}));

    // The count still fits a 32-bit integer, so this checks that the level stops at the last one
    // and not how the number is parsed.
    grant(R"({"type": 3, "count": 2000000000})");
    EXPECT_EQ(progress.getCurLevel(), board::kLastMainLevel);
}

TEST_F(Meta, EventsListWhatIsClaimableFirstAndPayOnce) {
    announceTime();
    const auto event = [this](int id, int type, int buy, core::Seconds until = kDay) {
        return record(fmt::format(R"("event": {}, "type": {}, "buy": {}, "reward": 4)", id, type, buy), -10, until);
    };
    // Event 3 has already ended and event 4 is of a type that isn't listed, so two of the four
    // remain. Event 2 can be claimed and moves ahead of event 1, although it was announced later.
    announceEvents(event(1, 1, 100) + "," + event(2, 2, 1) + "," + event(3, 2, 1, -5) + "," + event(4, 9, 0));
    const auto entries = listEvents(services());
    ASSERT_EQ(entries.size(), 2U);
    EXPECT_EQ(entries[0].id(), "2");
    EXPECT_FALSE(entries[1].isClaimable());

    claimEvent(services(), entries[0]);
    // The entry is a copy taken before the first claim and so is out of date by now. Claiming must
    // check the player's record and not the entry, or the 4 units would be paid twice.
    claimEvent(services(), entries[0]);
    EXPECT_EQ(me().energyBags.getEnergyBagNum(ToolType::energy1), 4);
    EXPECT_EQ(listEvents(services()).size(), 1U);
}

TEST_F(Meta, EveryRewardThatWouldPassAMostIsRefusedWholeAndThePlayerIsTold) {
    announceTime();
    announceEvents(record(R"("event": 7, "type": 2, "buy": 1, "reward": 4)", -10, kDay));
    me().progress.setCurLevel(511);
    announceActivities(record(R"("level": 2030000001, "openLevel": [2003])") + "," +
                       record(R"("level": 20600001, "openLevel": [1])"));
    me().getChristmasInfo().guideFinish();
    me().getChristmasInfo().addTotalNum(500);
    // The first bonus is taken here, so that the second is the one a row below claims and expects
    // to find still reached after a refusal.
    ASSERT_TRUE(me().getChristmasInfo().claimBonus(1));
    me().getAdvInfo().addCollect(AdventureInfo::getOneDayBonusConfig(1).target);
    me().getCalendarInfo().setBuy();
    bool asked = false;  // Whether the phone's store was asked for a product.
    // This store approves at once, but it only reports the purchase. The goods reach the player
    // when iapHelper.pump() runs.
    below().bridge.define(platform::bridge_class::PurchaseHelper, "purchaseItem",
                          [&](const std::string& productId, const std::string& payload) {
                              asked = true;
                              iapHelper.reportPurchase(productId, payload);
                          });
    below().bridge.define(platform::bridge_class::AdsHelper, "rate", [] {});
    services().iapManager.initVerify();
    // The argument is evaluated before the body, so the purchase has been started by the time
    // pump() delivers it. Without the pump the row would measure the room before the goods
    // arrived.
    const auto bought = [&](bool isAsked) {
        iapHelper.pump();
        return isAsked;
    };
    const auto buy = [&](std::function<bool()> purchase) {
        // `purchase` is captured by value because the parameter is gone once buy() returns, while
        // the other captures are locals of the test that outlive the table. Clearing `asked` first
        // makes notAsked speak of this claim alone.
        return [&, purchase] {
            asked = false;
            return bought(purchase());
        };
    };
    const auto notAsked = [&] { return !asked; };
    const auto diamondsKept = [&] { return me().wallet.getDiamond() == 1000; };
    // One way of being given goods. `given` names the single kind that is filled up, even where a
    // pack holds several, so a pack must be refused whole when just one of its goods doesn't fit.
    struct Path {
        std::string_view name;
        Goods given;
        std::function<bool()> claim;
        /// What the claim leaves as it was when it is refused.
        std::function<bool()> isUntouched;
        /// Given as boosters that expire.
        bool expiring = false;
        /// Given as units of unlimited energy, which count against what the running period can still take.
        bool unlimited = false;
        /// Its screen tells the player in words of its own, from what the claim answered.
        bool toldByItsScreen = false;
    };
    // Set by the claim of the gift code row and read by its isUntouched, so the claim has to run
    // first, as it does in the loop.
    std::optional<GiftCodeResult> giftAnswer;
    const PackConfig& festival = *getPackConfig(FestivalType::valentinePack, 1);
    const PackConfig& super = *getPackConfig(FestivalType::superPack, 3);
    const Path paths[] = {
        {"sign-in", signInReward(1), [&] { return claimSignIn(services().context, me(), 1); },
         [&] { return !me().daily.isDailyAccepted(); }},
        {"bags bought",
         {ToolType::energy30, 2},
         [&] { return buyEnergyBags(services().context, me(), ToolType::energy30, 2) == BagPurchase::bought; },
         [&] { return me().wallet.getDiamond() == 1000; }},
        {"task", me().tasks.getTask(TaskKind::unlockLevel)->targetReward,
         [&] { return me().tasks.claim(TaskKind::unlockLevel, me().toolModel); },
         [&] { return me().tasks.getTask(TaskKind::unlockLevel)->isClaimable(); }},
        {"event",
         {ToolType::energy1, 4},
         [&] { return claimEvent(services(), listEvents(services()).at(0)); },
         [&] { return listEvents(services()).at(0).isClaimable(); }},
        {"coin pack",
         {ToolType::coin, coinConfig[0].num + coinConfig[0].plus},
         [&] { return services().marketModel.buyCoins(1) == BagPurchase::bought; },
         diamondsKept},
        {"diamonds",
         {ToolType::diamond, diamondConfig[2].num},
         buy([&] { return services().iapManager.buyDiamonds(3); }),
         notAsked},
        {"newbie pack",
         {ToolType::coin, newbiePack.coinNum},
         buy([&] { return services().iapManager.buyNewbiePack(); }),
         notAsked},
        {"festival pack", festival.tool.at(0), buy([&] { return services().iapManager.buyPack(festival); }), notAsked},
        {"super pack", super.tool.at(2), buy([&] { return services().iapManager.buyPack(super); }), notAsked},
        {"calendar pass", CalendarInfo::getConfig(1), [&] { return me().getCalendarInfo().claim(); },
         [&] { return me().getCalendarInfo().isClaimable(); }},
        {"wheel",
         {ToolType::diamond, 10},
         [&] {
             // All prizes are checked before any is paid. The row expects a refusal with room for
             // 9 diamonds and a spin with room for 10, so 10 is the most diamonds that a single
             // prize gives.
             if (!bonusWheel::admitsEveryPrize(me().toolModel)) return false;
             me().toolModel.claimTool({RewardName::diamond, 10}, {});
             return true;
         },
         [] { return true; }},
        {"booster in a level",
         {ToolType::rearrange, BoosterOffer::kCount},
         [&] { return BoosterOffer(services().context, me(), ToolType::rearrange).buy() == BagPurchase::bought; },
         diamondsKept},
        {"rating",
         {ToolType::diamond, 10},
         [&] {
             services().clientManager.rateGame(10);
             return me().rating.isRated();
         },
         [&] { return !me().rating.isRated(); }},
        {"bell of Christmas",
         {ToolType::rearrange, 1},
         [&] { return me().getChristmasInfo().claimBonus(2); },
         [&] { return me().getChristmasInfo().getBellType(2) == MilestoneState::reached; },
         true},
        {"fish of the day",
         {ToolType::coin, 500},
         [&] { return me().getAdvInfo().claimToday(); },
         [&] { return me().getAdvInfo().isTodayClaimable(1); }},
        // The wheel spins only when every prize fits: its two hours of unlimited energy among them.
        {"wheel, unlimited energy",
         {ToolType::lock, 1},  // one unit: no kind of the bag
         [&] {
             if (!bonusWheel::admitsEveryPrize(me().toolModel)) return false;
             me().toolModel.claimTool({RewardName::energy, 3}, {});
             return true;
         },
         [] { return true; },
         false,
         true},
        {"newbie pack, unlimited energy",
         {ToolType::lock, static_cast<int>(services().iapManager.newbiePackUnlimit() / Energy::kUnlimitUnit)},
         buy([&] { return services().iapManager.buyNewbiePack(); }),
         notAsked,
         false,
         true},
        // The server keeps the use for this player, and the game has not taken the code.
        {"gift code",
         {ToolType::energy30, 3},
         [&] {
             giftAnswer = redeem(R"({"errorcode": 0, "items": [{"type": 8, "count": 3}]})", "fullbag");
             return giftAnswer == GiftCodeResult::granted;
         },
         [&] { return giftAnswer == GiftCodeResult::noRoom && !me().redeemedCodes.contains("fullbag"); },
         false,
         false,
         true},
    };
    for (const Path& path : paths) {
        SCOPED_TRACE(path.name);
        ToolModel& goods = me().toolModel;
        Boosters& boosters = me().boosters;
        const ToolType type = path.given.type;
        // Measures the room in the unit that `given` counts: units of unlimited energy, expiring
        // boosters of the type, or plain items. The checks below compare it with the given count
        // directly.
        const auto room = [&] {
            if (path.unlimited) return me().energy.unlimitRoom();
            if (!path.expiring) return goods.room(type);
            return kMostShownCount - static_cast<int>(boosters.getLimitTool(type).size());
        };
        const auto add = [&](int count) {
            // Units of the period are given back by letting them run out.
            if (path.unlimited) {
                // The wheel row before leaves no room in the period, so the next unlimited row
                // gets a negative count here and waits until enough units have run out.
                return count > 0 ? me().energy.setUnlimit(count * Energy::kUnlimitUnit)
                                 : wait(-count * Energy::kUnlimitUnit);
            }
            if (!path.expiring) return void(goods.grant({type, count}));
            // A count below zero uses up a single expiring unit whatever its size, which is enough
            // because this test takes back just one.
            count > 0 ? boosters.pushLimitTool(type, count) : boosters.useLimitTool(type);
        };
        // Each row starts from an empty bag and 1,000 diamonds, and fills one kind to one below its most.
        for (const ToolType kind :
             {ToolType::coin, ToolType::diamond, ToolType::rearrange, ToolType::arrowsetting, ToolType::forceremove,
              ToolType::moveadd5, ToolType::energy1, ToolType::energy5, ToolType::energy30}) {
            // Room is the limit minus what is held, so room minus the limit is the held amount as
            // a negative number. With 1000 held the grant is -1000, which leaves nothing.
            const int most = kind == ToolType::coin || kind == ToolType::diamond ? kMostHeld : kMostShownCount;
            goods.grant({kind, goods.room(kind) - most});
        }
        while (!boosters.getLimitTool(type).empty()) boosters.useLimitTool(type);
        me().wallet.addDiamond(1000);
        // Leaves room for one unit less than the claim gives. For the gift code's 3 units there is
        // room for 2, so the claim is refused. Taking one unit back below makes it 3, and the same
        // claim then succeeds and leaves 0.
        add(room() - path.given.count + 1);
        presenter.popups.clear();
        EXPECT_FALSE(path.claim());
        EXPECT_EQ(room(), path.given.count - 1);
        EXPECT_TRUE(path.isUntouched());
        // The popups were cleared just before the claim, so exactly one must come from the refusal
        // itself. A second would mean that two layers both told the player.
        EXPECT_EQ(presenter.popups.size(), path.toldByItsScreen ? 0U : 1U);
        EXPECT_TRUE(path.toldByItsScreen ||
                    (!presenter.popups.empty() && std::holds_alternative<popup::BagFull>(presenter.popups.at(0))));

        add(-1);
        EXPECT_TRUE(path.claim());
        EXPECT_EQ(room(), 0);
    }
}

// What the game cannot refuse (a level pays as it goes, the store and the phone have paid already, a booster chosen
// for a level is given back) is kept whole past what the counters show.
TEST_F(Meta, EveryGainThatCannotBeRefusedIsKeptWholePastWhatItsCounterShows) {
    // Built once by a lambda called on the spot, so that the result can be const. The rows for
    // winning, for the event level and for energy share it.
    const auto won = [] {
        board::LevelResult result;
        result.level = 1;
        result.victory = true;
        result.stars = 3;
        result.bonusCoin = 14;
        result.eventCoins = 50;
        return result;
    }();
    const StartSlot& slot = kStartSlots[0];
    // Each call builds a new LevelStart, and the choice lives on in services().pendingStart. That
    // is how a second toggle finds the booster chosen by the first and gives its price back.
    const auto toggle = [&] { return LevelStart(me(), services().pendingStart, slot.fromLevel).toggle(slot); };
    struct Gain {
        std::string_view name;
        Goods given;
        std::function<void()> gain;
        /// Run before the balance is filled, as a booster is chosen before the wallet fills.
        std::function<void()> before = {};
    };
    const Gain gains[] = {
        {"level won", {ToolType::coin, 314}, [&] { payLevelRewards(services().context, me(), won); }},
        {"event level", {ToolType::coin, 50}, [&] { creditEventLevel(services().context, me(), won); }},
        {"booster given back",
         {ToolType::coin, slot.cost},
         [&] { toggle(); },
         [&] {
             // The price is added first so that the booster can be paid for. The gain later
             // toggles it off again and must return the same number of coins.
             me().wallet.addCoin(slot.cost);
             ASSERT_EQ(toggle(), LevelStart::Choice::chosen);
         }},
        {"energy of a win", {ToolType::lock, 5}, [&] { payLevelRewards(services().context, me(), won); }},
        {"diamonds the store sold",
         {ToolType::diamond, diamondConfig[4].num},
         [&] {
             iapHelper.reportPurchase(std::string(diamondConfig[4].itemId), "");
             iapHelper.pump();
         }},
        {"diamonds of the phone",
         {ToolType::diamond, 20},
         [&] {
             iapHelper.reportFreeCurrency("20");
             iapHelper.pump();
         }},
    };
    for (const Gain& row : gains) {
        SCOPED_TRACE(row.name);
        // Energy stands for the kind that is no item of the bag.
        const auto held = [&] {
            if (row.given.type == ToolType::lock) return me().energy.getHeart();
            return row.given.type == ToolType::coin ? me().wallet.getCoin() : me().wallet.getDiamond();
        };
        services().iapManager.initVerify();
        me().progress.setCurLevel(slot.fromLevel);
        if (row.before) row.before();
        // Taken after `before` has run, so that coins spent there are counted. It may be negative:
        // once the first row has ended 313 above the limit, the second starts with a fill of -314,
        // which brings the balance back to one below.
        const int fill = kMostShownBalance - 1 - held();
        row.given.type == ToolType::lock ? me().energy.addHeart(fill)
                                         : void(me().toolModel.grant({row.given.type, fill}));
        row.gain();
        // The first row ends at the limit minus 1 plus 314. Capping the balance would lose 313 of
        // those coins. The check is repeated after the restart, because loading must not cap the
        // balance either.
        EXPECT_EQ(held(), kMostShownBalance - 1 + row.given.count);
        restart();
        EXPECT_EQ(held(), kMostShownBalance - 1 + row.given.count) << "as the save holds it";
    }
}

}  // namespace
}  // namespace player
