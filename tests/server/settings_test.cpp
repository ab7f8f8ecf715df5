/*
 * Holds the settings loader to its limits, its messages and its calendar. Each load writes the
 * given text over settings.json in the fixture's temporary folder, so a case leaves nothing to the
 * next. The first test builds lists and texts that just reach a limit, which must load, and then
 * goes through texts that must fail with a fitting message. The second takes one yearly schedule
 * from loaded settings and asks it about the seconds on either side of a window's edges.
 */
#include <fmt/core.h>

#include "core/server_limits.h"
#include "server/server_fixture.h"

namespace server {
namespace {

using ServerSettings = ServerFixture;

TEST_F(ServerSettings, AMistakeIsNamedInOneLine) {
    // fmt turns each doubled brace into a single one. The period stays at 14d, and the cases play
    // against it: a window of 15d exceeds it, and a contest of 14d leaves no gap.
    const auto activity = [](std::string_view members) {
        return fmt::format(R"({{"activities": [{{"from": "2024-01-01", "every": "14d", {}}}]}})", members);
    };
    // As many as games read, and one more.
    const auto tasks = [](int count) {
        const std::string task = R"({"kind": "energy", "from": "2024-01-01", "every": "7d", "lasts": "1d",)"
                                 R"( "count": 1, "reward": 1})";
        std::string list = task;
        for (int more = 1; more < count; ++more) list += ',' + task;
        return fmt::format(R"({{"tasks": [{}]}})", list);
    };
    // The count and the title's length vary apart, so that a case can break one limit while it
    // keeps the other.
    const auto notes = [](int count, std::size_t titleBytes) {
        const std::string note = fmt::format(R"({{"from": "2024-01-01", "every": "7d", "fromLevel": 1,)"
                                             R"( "title": "{}", "content": "c"}})",
                                             std::string(titleBytes, 'n'));
        std::string list = note;
        for (int more = 1; more < count; ++more) list += ',' + note;
        return fmt::format(R"({{"notes": [{}]}})", list);
    };
    // The limits themselves are still allowed. The cases below go one beyond each of them.
    EXPECT_TRUE(load(tasks(core::kMostCalendarEntries)));
    EXPECT_TRUE(load(notes(core::kMostNotes, core::kLongestServedText)));
    const std::string longUrl(core::kLongestServedText, 'u');
    EXPECT_TRUE(load(fmt::format(R"({{"publicUrl": "{}"}})", longUrl)));
    // Both files must be there before the cases run: the patch has no .sig beside it, and the
    // icon's extension has a space in it.
    write("patch-29.zip", "unsigned");
    write("icon.p g", "picture");
    // Each text comes with a part of the message that it must cause. The two leap days differ:
    // 2023-02-29 does not exist, while 2024-02-29 does, so there only the hour 24 is wrong.
    const std::pair<std::string, std::string_view> cases[] = {
        {"[]", "not a JSON object"},
        {R"({"verifykey": "k"})", R"("verifykey" is not a setting)"},
        {R"({"friendLimit": 1.5})", R"("friendLimit" must be a whole number)"},
        {R"({"giftCodes": {"Moo": {}}})", R"("giftCodes.Moo" must be named)"},
        {R"({"giftCodes": {"moo": {"uses": 1, "items": {"cow": 1}}}})", R"("giftCodes.moo.items.cow" is not an item)"},
        {R"({"patchFolder": "."})", "lacks patch-29.zip.sig"},
        {R"({"patchFolder": "absent"})", "cannot be read"},
        {R"({"offers": [{"aid": "a", "name": "n", "package": "p", "referrer": "r", "icon": "icon.p g", "reward": 1}]})",
         R"("offers[0].icon" must have an extension that an address can hold)"},
        {R"({"notes": [{"from": "2023-02-29", "every": "7d"}]})", R"("notes[0].from" must be a date)"},
        {R"({"notes": [{"from": "2024-02-29 24h", "every": "7d"}]})", "must be a date"},
        {R"({"packs": [{"kind": "super", "from": "2024-01-01", "every": "7d", "lasts": "7d"}]})", "seven days"},
        {activity(R"("kind": "picnic", "lasts": "7d")"), "must be one of christmas, copy"},
        {activity(R"("kind": "cake", "lasts": "0d")"), "must be hours or days"},
        {activity(R"("kind": "cake", "lasts": "15d")"), R"("activities[0].lasts" must not exceed)"},
        {activity(R"("kind": "easter", "lasts": "7d")"), "must exceed 7d"},
        {activity(R"("kind": "contest", "lasts": "14d")"), "must leave a gap"},
        {activity(R"("kind": "fish", "lasts": "7d")"), "must hold a list of levels"},
        {activity(R"("kind": "christmas", "lasts": "7d", "levels": [[2009]])"), "from 2001 to 2008"},
        {activity(R"("kind": "copy", "lasts": "85h", "levels": [[1, 2, 3]])"), "must have the length 6"},
        {tasks(core::kMostCalendarEntries + 1), R"("tasks" must not hold more than 100 entries)"},
        {notes(core::kMostNotes + 1, 1), R"("notes" must not hold more than 100 entries)"},
        {notes(1, core::kLongestServedText + 1), R"("notes[0].title" must not be longer than 256 bytes)"},
        {fmt::format(R"({{"publicUrl": "{}u"}})", longUrl), R"("publicUrl" must not be longer than 256 bytes)"},
    };
    for (const auto& [text, problem] : cases) {
        const auto settings = load(text);
        // Ends the test at a text that loads after all, because there would be no error to read
        // below.
        ASSERT_FALSE(settings) << text;
        EXPECT_THAT(settings.error().message, testing::HasSubstr(problem));
    }
}

TEST_F(ServerSettings, AWindowIncludesItsStartAndNotItsEndAndAYearlyOneKeepsItsDate) {
    const auto settings =
        *load(R"({"packs": [{"kind": "christmas", "from": "2023-12-31 18h", "every": "year", "lasts": "2d"}]})");
    // Refers into `settings`, which therefore has to be a named value that outlives it.
    const Schedule& schedule = settings.calendar.packs.at(0).schedule;
    // 2023-12-31 18:00 UTC, the start that the text gives.
    constexpr core::Seconds kFirst = 1'704'045'600;
    // 2024 is a leap year, so the same date comes 366 days later. A fixed step of 365 days would
    // open a day early.
    constexpr core::Seconds kSecond = kFirst + 366 * core::kDay;
    // The yearly rule does not reach back before the first start.
    EXPECT_FALSE(schedule.openAt(kFirst - 365 * core::kDay));
    EXPECT_FALSE(schedule.openAt(kSecond - 1));
    // Rounds count from 0, so the second window is round 1.
    EXPECT_EQ(schedule.openAt(kSecond).value().round, 1);
    EXPECT_EQ(schedule.openAt(kSecond + 2 * core::kDay - 1).value().start, kSecond);
    EXPECT_FALSE(schedule.openAt(kSecond + 2 * core::kDay));
    // The second at which a window closes already counts it as ended.
    EXPECT_EQ(schedule.lastEndedAt(kSecond + 2 * core::kDay).value().start, kSecond);
    // Asked at a start, it gives the following one, 365 days on as 2025 has no leap day.
    EXPECT_EQ(schedule.nextAfter(kSecond).start, kSecond + 365 * core::kDay);
}

}  // namespace
}  // namespace server
