/*
 * The event screens' countdown texts are compared for the same spans of time: the common form, the
 * shorter fish form and the spaced ranking form. Two of the screens word time differently, and a
 * time of zero gives the same closing sentence in all three.
 */
#include "engine/widgets/table_view.h"
#include "screens/events/common/event_countdown.h"
#include "screens/events/copy/layer_copy_rank.h"
#include "screens/events/event_fixture.h"
#include "screens/events/fish/layer_dungeons.h"

namespace screens {
namespace {

class EventParts : public EventTest {
protected:
    EventParts() : EventTest(player::ActivityType::dungeon) {}
};

TEST_F(EventParts, TheCountdownCountsInHoursUnderTwoDays) {
    using namespace core;
    EXPECT_EQ(eventTimeText(2 * kDay + 5 * kHour), "Ends in 2d 05:00:00");
    // One day and five hours are 29 hours, and 61 seconds are one minute and one second. Below two
    // days the day is folded into the hours.
    EXPECT_EQ(eventTimeText(kDay + 5 * kHour + 61), "Ends in 29:01:01");
    EXPECT_EQ(eventTimeText(0), "The event is over");
}

TEST_F(EventParts, TheFishAndCopyRankingCountdownsHaveTheirOwnForms) {
    using namespace core;
    for (const auto& [remaining, fish, ranking] : {
             // With days shown, the fish form drops the seconds; below two days it brings them
             // back.
             std::tuple{2 * kDay + 5 * kHour + 61, "Ends in 2d5h1m", " Ends in 2 days 05:01:01 "},
             {kDay + 5 * kHour + 61, "Ends in 29h1m1s", " Ends in 29:01:01 "},
             {Seconds{0}, "The event is over", "The event is over"},
         }) {
        EXPECT_EQ(fishTimeText(remaining), fish);
        EXPECT_EQ(copyRankTimeText(remaining), ranking);
    }
}

TEST(CopyRankingCountdown, ReadsInJapaneseAsTheOtherEventScreensDo) {
    using namespace core;
    // The harness sets the language, so it has to exist before a text is asked for.
    const harness::Harness game({.language = platform::Language::japanese});
    for (const Seconds remaining : {2 * kDay + 5 * kHour + 61, kDay + 5 * kHour + 61}) {
        // In Japanese the ranking form is the common text with a space on either side.
        EXPECT_EQ(copyRankTimeText(remaining), " " + eventTimeText(remaining) + " ");
    }
    EXPECT_EQ(copyRankTimeText(2 * kDay + 5 * kHour + 61), " のこり 2日 05:01:01 ");
}

}  // namespace
}  // namespace screens
