/*
 * Follows text from its bytes to the quads on the screen: decoding, cleaning of typed lines, line
 * breaking, choice of font and drawing from the glyph atlas. The early tests call plain functions
 * with tables of cases. Those on TextTest put labels in the scene and compare widths, since a
 * width shows which glyph was taken without looking at pixels. Many end with the list of problems,
 * because a character that no font has is reported for the game's own text but not for text marked
 * as outside.
 */
#include "engine/graphics/draw_list.h"
#include "engine/graphics/texture.h"
#include "engine/stage.h"
#include "engine/text/atlas_label.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/label.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct TextTest : StageTest {
    Label& addLabel(std::string_view text) { return scene.add<Label>(text, TextStyle{std::string(res::font::text)}); }
};

TEST(Utf8, KeepsWellFormedTextAndReplacesTheRest) {
    EXPECT_EQ(decodeUtf8("aé猫🐱"), U"aé猫🐱");
    EXPECT_EQ(encodeUtf8(U"aé猫🐱"), "aé猫🐱");
    // In turn: a lone continuation byte, a character cut short, an overlong form, a surrogate, a
    // value above U+10FFFF and a byte that UTF-8 does not use. Each bad byte becomes one
    // replacement character, so the two bytes of the cut character give two.
    for (const std::string_view bad : {"\x80", "\xe7\x8c", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xff"}) {
        EXPECT_EQ(decodeUtf8(bad), std::u32string(bad.size(), U'\ufffd'));
    }
}

TEST(Utf8, ATypedLineKeepsWhatShowsAndNothingThatSteersIt) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        // Reversal and isolates, joiners, the soft hyphen, the byte order mark, tags, selectors, tabs and C1 controls.
        {"a\u202eb\u2066c\u2069d\u200be\u200df\u00adg\ufeffh\U000e0041i\ufe0fj\U000e0100k\tl\u0085m", "abcdefghijklm"},
        // The makings of a blank name: Hangul fillers, the grapheme joiner, Mongolian selectors, line and paragraph
        // separators.
        {"a\u3164b\u115fc\u1160d\uffa0e\u034ff\u180bg\u180fh\u2028i\u2029j", "abcdefghij"},
        // Skin tones, which would draw as boxes beside the emoji they tint.
        {"👍\U0001f3fd 👋\U0001f3fb\U0001f3ff", "👍 👋"},
        // What shows stays, also next to the ranges above.
        {"é猫😀 ñ ·ー\u3165\u115e\u1161\u180a\u2027\u2030\U0001f3fa\U0001f400",
         "é猫😀 ñ ·ー\u3165\u115e\u1161\u180a\u2027\u2030\U0001f3fa\U0001f400"},
    };
    for (const auto& [typed, kept] : cases) EXPECT_EQ(typedLine(typed), kept) << typed;
    // The limit counts characters that are kept: the reversal mark is dropped without using up a
    // place, and the emoji counts as one whatever its bytes.
    EXPECT_EQ(typedLine("\u202e😀abc", 2), "😀a");
}

TEST(LineBreaking, FollowsWordsAndJapanesePausesAndPunctuation) {
    // Lines hold five letters. A space at a break disappears, and a full stop may not begin a
    // line, so the letter before it moves down too. A pause can end a line early, as in あい！うえおか,
    // split three and four. It does not do so after two letters, nor in the last case, where six
    // letters would be left over.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"one two  three", "one|two|three"},
        {"a b c d", "a b c|d"},
        {"unbreakable", "unbre|akabl|e"},
        {"a\n\nb\n", "a||b|"},
        {"top-up", "top-|up"},
        {"あいうえおかき", "あいうえお|かき"},
        {"あいうえお。か", "あいうえ|お。か"},
        {"あいうえ「お」", "あいうえ|「お」"},
        {"あいう えおかき", "あいう|えおかき"},
        {"あい！うえおか", "あい！|うえおか"},
        {"あ！いうえおか", "あ！いうえ|おか"},
        {"あい！うえおかきく", "あい！うえ|おかきく"},
    };
    for (const auto& [text, expected] : cases) {
        std::vector<Letter> letters;
        // Each letter is one wide and has no glyph, so the limit of 5 is simply a count of
        // letters.
        for (const char32_t character : decodeUtf8(text)) letters.push_back({character, nullptr, 1});
        std::u32string lines;
        for (const TextLine& line : breakLines(letters, 5)) {
            for (const Letter& letter : line.letters) lines += letter.character;
            lines += U'|';
        }
        // Removes the bar after the last line. A text that ends in a newline has an empty last
        // line and so still ends in a bar: a||b|| becomes a||b|.
        lines.pop_back();
        EXPECT_EQ(encodeUtf8(lines), expected);
    }
}

TEST_F(TextTest, ALabelsSizeFollowsItsTextAndLimits) {
    Label& label = addLabel("Five more moves to go");
    const Size natural = label.contentSize();
    label.setOutline(kBlack, 2);
    // An outline of 2 adds its width on both sides, 4 in all.
    EXPECT_FLOAT_EQ(label.width(), natural.width + 4);

    label.setMaxLineWidth(natural.width * 0.7F);
    EXPECT_EQ(label.lineCount(), 2);
    EXPECT_LE(label.width(), natural.width * 0.7F);

    // The height allowed is that of one line without its outline, so two outlined lines are too
    // tall and the letters have to shrink. That also brings the text back to one line.
    label.shrinkToFit({0, natural.height});
    EXPECT_EQ(label.lineCount(), 1);
    EXPECT_LE(label.height(), natural.height);

    // Fixed dimensions replace the measured size, whatever the text needs.
    label.setDimensions({300, 80});
    EXPECT_EQ(label.contentSize(), (Size{300, 80}));
}

TEST_F(TextTest, TheFallbackFontFillsInAndWhatNoFontHasIsReported) {
    // Each kana is as wide as the font size, so two of them measure twice the default size.
    EXPECT_FLOAT_EQ(addLabel("ねこ").width(), 2 * TextStyle{}.size);
    EXPECT_THAT(problems(), ElementsAre());

    // Someone else's words may hold what no font has: that draws as "?" and is no fault of the game.
    const TextStyle outside{.font = std::string(res::font::text), .isOutside = true};
    EXPECT_FLOAT_EQ(scene.add<Label>("a\U0001f973", outside).width(), addLabel("a?").width());
    EXPECT_THAT(problems(), ElementsAre());

    // The same character was drawn above without a report. That must not hide it now that the game
    // itself uses it.
    EXPECT_FLOAT_EQ(addLabel("a\U0001f973").width(), addLabel("a?").width());
    EXPECT_GT(scene.add<Label>("still here", TextStyle{"gone.ttf"}).width(), 0);
    EXPECT_THAT(problems(), ElementsAre(HasSubstr("missing glyph U+1F973"), "missing font gone.ttf"));
}

/// The characters of a text as they will be drawn.
std::string drawnAs(Fonts& fonts, std::string_view text, bool isOutside) {
    std::u32string drawn;
    for (const Letter& letter : shapeText(fonts, res::font::japanese, text, isOutside)) drawn += letter.character;
    return encodeUtf8(drawn);
}

TEST_F(TextTest, EveryFullWidthLetterAndHalfWidthKanaDrawsAsItself) {
    // What a Japanese keyboard types in its full-width and half-width modes.
    std::u32string typed;
    for (const auto& [first, last] :
         {std::pair{U'\uff01', U'\uff5e'}, {U'\uff61', U'\uff9f'}, {U'\uffe0', U'\uffe5'}}) {
        // The ranges include their last character.
        for (char32_t character = first; character <= last; ++character) typed += character;
    }
    // Outside text may have its wide forms replaced by ordinary letters, but not while a font can
    // draw them as they are.
    for (const bool isOutside : {true, false}) {
        EXPECT_EQ(drawnAs(director.fonts(), encodeUtf8(typed), isOutside), encodeUtf8(typed));
    }
    EXPECT_EQ(drawnAs(director.fonts(), "ＡＢＣ full", true), "ＡＢＣ full");
    EXPECT_THAT(problems(), ElementsAre());
}

TEST(FullWidthForms, ThatNoFontHasDrawInANameAsTheirOrdinaryLetters) {
    Stage stage;
    // Replaces the fallbacks that Stage has set and leaves out the wide font, so most of these
    // forms have no glyph.
    stage.director.fonts().setFallbacks({std::string(res::font::japanese), std::string(res::font::symbols)});
    EXPECT_EQ(drawnAs(stage.director.fonts(), "ＡＢＣ full Ｈ！ｚ～", true), "ABC full H！z~")
        << "the Japanese face has its own ！";
    EXPECT_THAT(stage.problems(), ElementsAre());
    // The game's own texts are written in what its fonts have, and anything else is a fault to be seen.
    EXPECT_EQ(drawnAs(stage.director.fonts(), "Ｈ", false), "?");
    EXPECT_THAT(stage.problems(), ElementsAre(HasSubstr("missing glyph U+FF28")));
}

TEST(FullWidthForms, StandForTheirOrdinaryLetters) {
    // U+FF01 to U+FF5E lie 0xFEE0 above their ordinary letters: U+FF21 less 0xFEE0 is U+0041, the
    // letter A. The forms from U+FF5F on have partners that do not follow this step. Characters
    // without a partner come back unchanged, such as U+FF00 and the half-width U+FF61.
    const std::pair<char32_t, char32_t> cases[] = {
        {U'\uff01', U'!'},      {U'\uff21', U'A'},      {U'\uff5a', U'z'},      {U'\uff5e', U'~'},
        {U'\uff5f', U'\u2985'}, {U'\uffe5', U'\u00a5'}, {U'\uffe6', U'\u20a9'}, {U'\uffe9', U'\u2190'},
        {U'\uffee', U'\u25cb'}, {U'\uff00', U'\uff00'}, {U'\uff61', U'\uff61'}, {U'A', U'A'},
        {U'\u3042', U'\u3042'},
    };
    for (const auto& [form, ordinary] : cases) {
        EXPECT_EQ(ordinaryWidth(form), ordinary) << std::hex << static_cast<unsigned>(form);
    }
}

TEST_F(TextTest, EmojiDrawAndFormattingTakesNoRoom) {
    const float plain = addLabel("a😀b").width();
    EXPECT_FLOAT_EQ(addLabel("a\u202e😀\u200d\ufe0f\u00adb\u2069\u0085").width(), plain);
    // The emoji must take real room, more than half the font size, or the equal widths above would
    // also hold if it were dropped.
    EXPECT_GT(plain, addLabel("ab").width() + TextStyle{}.size / 2);
    EXPECT_THAT(problems(), ElementsAre());
}

TEST_F(TextTest, LabelsOutliveAClearingOfTheAtlas) {
    addLabel("steady").setPosition(kScreen.center());
    Label& growing = addLabel("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // Each new size needs new glyphs, which fill the atlas until it is cleared and its generation
    // goes from 0 to 1. The bound of 96 ends the loop after 72 rounds if that does not happen.
    for (float size = 60; size < 96 && director.fonts().atlas().generation() == 0; size += 0.5F) {
        growing.setFontSize(size);
        director.draw();
    }
    ASSERT_EQ(director.fonts().atlas().generation(), 1);
    growing.removeFromParent();
    // The six letters of steady are still drawn although their glyphs were placed before the
    // clearing.
    EXPECT_EQ(director.draw().quadCount(), 6);
}

TEST_F(TextTest, ADigitAtlasCountsFromItsFirstCharacter) {
    // At two pixels a point, cells of 10 by 10 points cut this texture into four, which hold / 0 1
    // 2 in that order.
    const SpriteFrame atlas = SpriteFrame::whole(std::make_shared<Texture>(PixelSize{80, 20}));
    auto& label = scene.add<AtlasLabel>(atlas, "2/9", Size{10, 10}, '/');
    label.setSpacing(-2);
    label.setPosition(kScreen.center());
    // Three cells of 10 with two gaps of -2 make 26. The 9 keeps its room although the atlas does
    // not reach it.
    EXPECT_EQ(label.contentSize(), (Size{26, 10}));

    const DrawList& list = director.draw();
    ASSERT_EQ(list.quadCount(), 2);
    // The 2 is the third character after the slash, so its cell starts at 3/4 of the width.
    EXPECT_FLOAT_EQ(list.vertices()[0].uv.x, 0.75F);
    EXPECT_THAT(problems(), ElementsAre(HasSubstr("missing glyph '9'")));
}

}  // namespace
}  // namespace engine
