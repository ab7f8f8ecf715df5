// A gift code's answer lost after the server has counted its use, to a dropped connection or to a game killed before it
// heard the answer: the player's retry is granted all of the goods, once, and the code has one use fewer.

#include <gmock/gmock.h>

#include "harness/harness.h"
#include "harness/shared_server.h"
#include "player/meta/gift_code.h"
#include "player/services.h"

namespace {

using core::ToolType;
using player::GiftCodeResult;

/// One use, and some of each thing that a gift gives.
constexpr std::string_view kSettings =
    R"({"giftCodes": {"moo": {"uses": 1, "items": {"diamond": 5, "energy1": 3, "rearrange": 2, "level": 9}}}})";

class LostGiftAnswer : public testing::Test {
protected:
    player::UserData& profile() const { return game.game().player().userData; }

    std::optional<GiftCodeResult> redeem() {
        _result.reset();
        // The answer may come to a game that has gone: the result outlives it.
        player::sendGiftCode(game.game().player(), "moo",
                             [result = &_result](GiftCodeResult answer) { *result = answer; });
        game.run(1);
        return _result;
    }

    /// All of the goods, or none of them.
    void expectGoods(int times) const {
        EXPECT_EQ(profile().wallet.getDiamond(), _diamonds + 5 * times);
        EXPECT_EQ(profile().energyBags.getEnergyBagNum(ToolType::energy1), 3 * times);
        EXPECT_EQ(profile().boosters.getTool(ToolType::rearrange), 2 * times);
        EXPECT_EQ(profile().progress.getCurLevel(), times > 0 ? 9 : 1);
    }

    /// Whatever the first player did, nobody else finds a use left.
    void expectOneUse() {
        EXPECT_EQ(server.post("giftcode.php", {{"giftcode", "moo"}, {"userid", "bob"}}), R"({"errorcode":2})");
    }

    void expectEachRetryGrantedOnce() {
        EXPECT_EQ(redeem(), GiftCodeResult::granted);
        expectGoods(1);
        EXPECT_EQ(redeem(), GiftCodeResult::used);
        game.restart();
        game.run(1);
        EXPECT_EQ(redeem(), GiftCodeResult::used);
        expectGoods(1);
        expectOneUse();
    }

    harness::SharedServer server{kSettings};
    harness::Harness game{{.sharedServer = &server}};

private:
    std::optional<GiftCodeResult> _result;
    const int _diamonds = profile().wallet.getDiamond();
};

TEST_F(LostGiftAnswer, AKillBeforeTheGameHeardTheAnswerCostsNothing) {
    game.http().hold("giftcode.php");
    EXPECT_EQ(redeem(), std::nullopt);
    // The game dies; then the server hears it, counts the use and answers nobody.
    game.restart();
    game.http().release("giftcode.php");
    game.run(1);
    expectOneUse();
    expectGoods(0);
    expectEachRetryGrantedOnce();
}

TEST_F(LostGiftAnswer, AConnectionDroppedAfterTheServerAnsweredCostsNothing) {
    bool isDropped = false;
    game.http().respond(
        "giftcode.php", [&](const platform::HttpRequest& request) -> std::optional<platform::HttpReply> {
            if (std::exchange(isDropped, true)) return std::nullopt;
            EXPECT_THAT(server.answer(request).response, testing::HasSubstr(R"("errorcode":0)"));
            return platform::HttpReply::failure(platform::http_error::transferFailed, "the connection dropped");
        });
    EXPECT_EQ(redeem(), GiftCodeResult::networkError);
    expectOneUse();
    expectGoods(0);
    expectEachRetryGrantedOnce();
}

}  // namespace
