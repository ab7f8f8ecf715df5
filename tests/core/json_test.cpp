/*
 * Checks that the JSON reader is lenient about form but strict about value, and that the writer's
 * output can be read back. The reader reports bad input as absence: a failed parse or lookup gives
 * a reader that does not exist, and further lookups on it stay harmless until a fallback is used.
 */
#include "core/json.h"

#include <gtest/gtest.h>

#include <cmath>

namespace core {
namespace {

TEST(JsonReader, ReadsWholeNumbersHoweverTheyCome) {
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so whole numbers must not pass
    // through one. 9223372036854775808 is 2^63, one more than the type can take, and is refused
    // instead of wrapped.
    const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
        {"12", 12},
        {R"(" 12 ")", 12},
        {"-1.5", std::nullopt},
        {R"("3.5")", std::nullopt},
        {"-4.0", -4},
        {R"("1e3")", 1000},
        {"9007199254740993", 9007199254740993},
        {R"("9007199254740993")", 9007199254740993},
        {"9223372036854775808", std::nullopt},
        {"1e300", std::nullopt},
        {R"("12x")", std::nullopt},
        {R"("nan")", std::nullopt},
        {R"("")", std::nullopt},
        {"true", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(JsonReader::parse(text).int64(), expected) << text;
    // Fits 64 bits but not an int, whose largest value is 2147483647.
    EXPECT_FALSE(JsonReader::parse("3000000000").integer());
    const std::pair<const char*, std::optional<int>> counts[] = {
        {"0", 0}, {R"("7")", 7}, {"-1", std::nullopt}, {"2.5", std::nullopt}, {"9223372036854775808", std::nullopt}};
    for (const auto& [text, expected] : counts) EXPECT_EQ(JsonReader::parse(text).count(), expected) << text;
    EXPECT_EQ(JsonReader::parse("100004123456789012").text(), "100004123456789012");
}

TEST(JsonReader, WhatIsMissingOrBrokenIsAbsent) {
    const JsonReader reply = JsonReader::parse(R"({"list": {}, "nothing": null, "rows": [{"id": 4}]})");
    EXPECT_TRUE(reply["list"].items(1).empty());
    EXPECT_FALSE(reply["nothing"].exists());
    // There is no second row, yet the chain of lookups can go on and ends in the fallback.
    EXPECT_EQ(reply["rows"].at(1)["id"]["deeper"].integerOr(7), 7);
    EXPECT_EQ(reply["rows"].at(0)["id"].integerOr(7), 4);

    // Up to 64 levels are accepted, objects and lists counted alike: one object around 63 lists
    // passes, around 64 it fails. The text with millions of brackets must be refused without
    // exhausting the stack.
    const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(JsonReader::parse(nested(64)).exists());
    EXPECT_TRUE(JsonReader::parse(R"({"a": )" + nested(63) + "}").exists());
    for (const std::string& text : {std::string("OK"), std::string(), nested(65), R"({"a": )" + nested(64) + "}",
                                    nested(8'400'000), "[0, " + nested(65) + ", 1]", nested(64) + "]"}) {
        EXPECT_FALSE(JsonReader::parse(text).exists()) << text.substr(0, 80);
    }
}

TEST(Json, WritesWhatTheReaderReadsBack) {
    Json json = Json::object({{"n", 3}, {"x", 0.5}, {"on", true}, {"rows", Json::listOf(std::vector{1, 2})}});
    json.add("none", std::optional<int>()).add("empty", Json::list()).add("nan", std::nan(""));
    // An empty optional drops its key altogether, while NaN, which JSON cannot express, keeps the
    // key and becomes null.
    EXPECT_EQ(json.dump(), R"({"n":3,"x":0.5,"on":true,"rows":[1,2],"empty":[],"nan":null})");

    EXPECT_EQ(JsonReader::parse(Json("\"ねこ\"\\\n").dump()).text(), "\"ねこ\"\\\n");
    EXPECT_EQ(JsonReader::parse(Json("a\xff").dump()).text(), "a\uFFFD");
}

}  // namespace
}  // namespace core
