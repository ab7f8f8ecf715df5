#include "engine/widgets/table_view.h"
#include "screens/events/common/event_countdown.h"
#include "screens/events/event_fixture.h"

namespace screens {
namespace {

class EventParts : public EventTest {
protected:
    EventParts() : EventTest(player::ActivityType::dungeon) {}
};

TEST_F(EventParts, TheCountdownCountsInHoursUnderTwoDays) {
    using namespace core;
    EXPECT_EQ(eventTimeText(2 * kDay + 5 * kHour), "Ends in 2d 05:00:00");
    EXPECT_EQ(eventTimeText(kDay + 5 * kHour + 61), "Ends in 29:01:01");
    EXPECT_EQ(eventTimeText(0), "The event is over");
}

}  // namespace
}  // namespace screens
