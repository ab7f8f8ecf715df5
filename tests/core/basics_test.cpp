/*
 * Pins down the basic helpers that other code builds on: rounding division, seeded random numbers,
 * a clock moved by hand, scoped ownership and text handling. Each test stands alone and shares no
 * state with the others.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/clock.h"
#include "core/lifetime.h"
#include "core/numbers.h"
#include "core/random.h"
#include "core/subscription.h"
#include "core/text.h"

namespace core {
namespace {

using testing::ElementsAre;

static_assert(floorDiv(-1, 9) == -1 && floorDiv(-9, 9) == -1 && floorDiv(7, -2) == -4 && floorDiv(8, 9) == 0);
static_assert(floorMod(-1, 9) == 8 && floorMod(-9, 9) == 0 && floorMod(7, -2) == -1);

TEST(Random, GivesTheSameNumbersEverywhereAndReachesBothEnds) {
    Random random(1234567);
    EXPECT_EQ(random.next(), 6457827717110365317U);

    std::set<int> seen;
    // The seed is fixed, so these 200 draws are the same on every run. Both bounds belong to the
    // range.
    for (int i = 0; i < 200; ++i) seen.insert(random.between(-1, 2));
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1, 2));
}

TEST(ManualClock, SixtyTicksMakeASecondAndSettingItLeavesMillisAlone) {
    ManualClock clock(100);
    for (int i = 0; i < kTicksPerSecond; ++i) clock.advance(kTickSeconds);
    // Sixty added fractions must come to a whole second, or the clock would still say 100.
    EXPECT_EQ(clock.now(), 101);
    clock.setNow(50);
    EXPECT_EQ(clock.now(), 50);
    EXPECT_EQ(clock.millis(), 1000);
}

TEST(Ownership, SubscriptionsEndOnceAndGuardsDieWithTheirOwner) {
    int calls = 0;
    std::function<void()> guarded;
    {
        Subscription first([&] { ++calls; });
        const Subscription second = std::move(first);
        const Lifetime lifetime;
        guarded = lifetime.guard([&] { calls += 10; });
        guarded();
    }
    // Inside the block the guarded call added 10, and at its end the moved subscription added 1.
    // This call comes after the lifetime's end and adds nothing; a moved-from subscription that
    // also fired would make 12.
    guarded();
    EXPECT_EQ(calls, 11);
}

TEST(Text, SplitsAndReplaces) {
    EXPECT_THAT(split("a,,b,", ','), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(words("  a \t bc\n"), ElementsAre("a", "bc"));
    // The replacement contains the pattern, so text already replaced must not be searched again.
    EXPECT_EQ(replaceAll("aXbX", "X", "XX"), "aXXbXX");
}

TEST(Text, AnIdIsOneTheServerTakes) {
    const std::string longest(kLongestId, 'a');
    for (const std::string& id : {std::string("1"), std::string("fb_ann-01"), longest,
                                  std::string("0f8e2b1c-6a3d-4e5f-9a7b-1c2d3e4f5a6b"), std::string("v1.2")})
        EXPECT_TRUE(isSendableId(id));
    for (const std::string& id : {std::string(), longest + "a", std::string("a#b"), std::string("a b"),
                                  std::string("a\nb"), std::string("\x7f"), std::string("caf\xc3\xa9"),
                                  std::string("a\"b"), std::string("a\\b"), std::string("a!b"), std::string("a%20b")}) {
        EXPECT_FALSE(isSendableId(id)) << id;
    }
}

}  // namespace
}  // namespace core
