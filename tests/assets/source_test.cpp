/*
 * Covers the text layer under the asset sources, from the inside out. Substitution is called
 * directly on strings, line reading runs on files without a build, and the fault messages come
 * from whole builds that fail.
 */
#include <fmt/ranges.h>

#include "assets/source/line_reader.h"
#include "assets/workshop.h"

namespace assets {
namespace {

TEST(Source, VariablesColoursAndArithmeticAreFilledIn) {
    const Variables variables{{"a", "cat"}, {"i", "3"}, {"fur", "#804000"}};
    // With +50 each channel goes halfway to white, so 80, 40, 00 become c0, a0, 80, and with -50
    // each is halved. In arithmetic a name works with or without its dollar: 2 + 3 * -4 is -10.
    // Subtraction runs from the left, so 10 - 3 - 2 is 5, and angles are in degrees. A dollar
    // before a digit stays as it is.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"${a}_ear $a.svg ICON${a^}", "cat_ear cat.svg ICONCAT"},
        {"${fur:+50} ${fur:-50}", "#c0a080 #402000"},
        {"$(2+i*-4) $((2+$i)/2) $(10-i-2) $(7%i)", "-10 2.5 5 1"},
        {"$(cos(90)) $(sin(i*10))", "0 0.5"},
        {"$$a $4.99", "$a $4.99"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(substitute(text, variables), expected);
    // The last two fail because `cat` is neither a number nor a colour.
    for (const char* text : {"$dog", "${a", "$(1/0)", "$(i+)", "$(a)", "${a:+5}"}) {
        EXPECT_THROW(substitute(text, variables), Error) << text;
    }
}

TEST(Source, LoopsMacrosAndIncludesExpandToPlainLines) {
    const Workshop workshop;
    workshop.write("macros.inc", "set gold #fc3\ndefine say word times=1\n  \"$word\" count=$times\nend\n");
    // The outer loop takes its values in pairs, so cat goes with the whole quoted "#f00,#0f0" and
    // dog with #fc3. Quotes also keep `#` from starting a comment and `=` from making an option.
    workshop.write("main.txt", R"(include macros.inc   # a comment
        for a fill in cat,"#f00,#0f0" dog,$gold
          for i in 1..2
            $a$i \
              fill=$fill
          end
        end
        use say "two # words"
        use say "a=b" times=2)");
    Words lines;
    for (const Line& line : readLines(workshop.paths.sources / "farm/main.txt")) {
        // Loop lines carry a fill and macro lines a count, so the fallback shows whichever the
        // line has. The first `use` gives no `times` and shows the default of 1.
        lines.push_back(fmt::format("{} / {}", fmt::join(line.words, "+"), line.text("fill", line.text("count"))));
    }
    EXPECT_THAT(lines, testing::ElementsAre("cat1 / #f00,#0f0", "cat2 / #f00,#0f0", "dog1 / #fc3", "dog2 / #fc3",
                                            "two # words / 1", "a=b / 2"));
}

TEST(Source, AFaultNamesItsFileAndItsCause) {
    struct Case {
        std::string file, text, message;
    };
    const Case cases[] = {
        {"a.pictures", "\nA gone.svg", "a.pictures:2: A: there is no file 'gone.svg'"},
        {"a.pictures", "A shapes.svg#gone", "no element 'gone'"},
        {"a.pictures", "A shapes.svg\nA shapes.svg", "already declared"},
        {"a.pictures", "A shapes.svg trimm", "unexpected 'trimm'"},
        {"a.pictures", "A shapes.svg slice=2", "leave no centre"},
        {"a.pictures", "A word 🦄", "no font has"},
        {"a.pictures", "for i in 1..2", "'end' is missing"},
        {"a.pictures", "include a.pictures", "nested too deeply"},
        {"a.anim", "animation a\npart b gone", "a.anim:2: there is no picture 'gone'"},
        {"a.anim", "animation a\npart b - parent=b", "circle"},
        {"a.anim", "animation a\nmovement m 1\nhead move 0:1", "no part 'head'"},
        {"a.anim", "animation a\nmovement m 1\nevent 2 late", "outside its movement"},
        {"a.particles", "particles a picture=- sped=3", "unknown option 'sped'"},
        {"a.sounds", "music a bars=1\nvoice v 1\nv C4:3 |", "bar line falls on beat 4"},
        {"texts.json", R"({"hello": {"jp": "やあ"}})", "hello: the English text is missing"},
        {"texts.json", "{", "parse error"},
    };
    for (const Case& test : cases) {
        // A fresh workshop for each case keeps one faulty source from failing the next build. A
        // build that succeeds gives an empty message, which fails too.
        const Workshop workshop;
        workshop.write(test.file, test.text);
        EXPECT_THAT(workshop.fault(), testing::AllOf(testing::HasSubstr(test.file), testing::HasSubstr(test.message)));
    }
}

}  // namespace
}  // namespace assets
