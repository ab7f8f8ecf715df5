/*
 * Turns text into letters with faces and advances, and then letters into lines. `shapeText` comes
 * first; `breakLines` splits its result at each "\n" and wraps every paragraph by itself. Widths
 * are in ems, so the same letters can be wrapped again for another font size just by passing
 * another `maxWidth`. The lines are spans into the caller's letters, which must stay in place and
 * unchanged in number as long as the lines are used.
 */
#include "engine/text/text_layout.h"

#include <algorithm>

#include "engine/text/font_face.h"
#include "engine/text/fonts.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

constexpr std::u32string_view kNeverStartLine =
    U"、。，．・：；？！ー～）」』】ぁぃぅぇぉっゃゅょァィゥェォッャュョ…,.!?:;)%";
constexpr std::u32string_view kNeverEndLine = U"（「『【(";
/// After these a line ends at a pause in the sentence, not inside a word.
constexpr std::u32string_view kEndsPhrase = U"、。，．！？）」』】!?,.;:)";

bool isBlank(char32_t character) {
    return character == U' ' || character == U'\u3000';
}

/// Of the writing systems that put no blanks between words.
bool isIdeographic(char32_t character) {
    // Hangul syllables, from 0xac00, lie outside both ranges, since Korean puts blanks between
    // words.
    return (character >= 0x2e80 && character <= 0x9fff) || (character >= 0xff00 && character <= 0xffef);
}

bool mayBreakBetween(char32_t before, char32_t after) {
    // A blank outweighs the lists below: a line may start with "(" or even ")" after one.
    if (isBlank(before)) return true;
    if (kNeverStartLine.find(after) != kNeverStartLine.npos || kNeverEndLine.find(before) != kNeverEndLine.npos) {
        return false;
    }
    return before == U'-' || isIdeographic(before) || isIdeographic(after);
}

/// A break that Japanese allows between any two characters, but that would split a word.
bool splitsPhrase(char32_t before) {
    return !isBlank(before) && before != U'-' && kEndsPhrase.find(before) == kEndsPhrase.npos;
}

TextLine lineOf(std::span<const Letter> letters) {
    TextLine line{letters};
    for (const Letter& letter : letters) line.width += letter.advance;
    return line;
}

/// Greedy wrapping. With `atPauses`, a line ends at the last pause in its sentence rather than inside a word, as long
/// as that leaves it at least half full and the paragraph no longer.
void wrapParagraph(std::span<const Letter> letters, float maxWidth, std::vector<TextLine>& lines, bool atPauses);

// Passing false for `atPauses` ends the recursion, as only wrapping at pauses calls this.
std::size_t lineCount(std::span<const Letter> letters, float maxWidth) {
    std::vector<TextLine> lines;
    wrapParagraph(letters, maxWidth, lines, false);
    return lines.size();
}

void wrapParagraph(std::span<const Letter> letters, float maxWidth, std::vector<TextLine>& lines, bool atPauses) {
    constexpr float kRoundingSlack = 1e-3F;
    float width = 0;
    std::size_t lastBreak = 0;
    std::size_t lastPause = 0;
    for (std::size_t i = 0; i < letters.size();) {
        const bool blank = isBlank(letters[i].character);
        // A break is noted only before a letter that isn't blank, so a run of blanks stays with
        // the line before it. `width` doesn't include letter `i` yet.
        if (i > 0 && !blank && mayBreakBetween(letters[i - 1].character, letters[i].character)) {
            lastBreak = i;
            if (atPauses && !splitsPhrase(letters[i - 1].character) && width >= maxWidth / 2) lastPause = i;
        }
        width += letters[i].advance;
        // The first letter is taken however wide it is, or the loop would cut empty lines for
        // ever. Blanks may hang over the edge, as they are trimmed if the line ends there.
        if (i == 0 || blank || width <= maxWidth + kRoundingSlack) {
            ++i;
            continue;
        }
        // Without any break the word is cut before the letter that didn't fit.
        std::size_t next = lastBreak > 0 ? lastBreak : i;
        // With letters of 1 em, a width of 10 and a pause after 6: of 12 letters, 6 or 2 would
        // remain, one line either way, so the pause wins. Of 18, 12 would need two lines and 8
        // only one, so the line stays full.
        if (lastPause > 0 && lastPause < next &&
            lineCount(letters.subspan(lastPause), maxWidth) <= lineCount(letters.subspan(next), maxWidth)) {
            next = lastPause;
        }
        // The trimmed blanks belong to neither line, as the next one starts at `next`.
        std::size_t end = next;
        while (end > 0 && isBlank(letters[end - 1].character)) --end;
        lines.push_back(lineOf(letters.first(end)));
        lines.back().splitsWord = lastBreak == 0;
        letters = letters.subspan(next);
        i = lastBreak = lastPause = 0;
        width = 0;
    }
    // Also reached with no letters, which gives an empty paragraph its line. Blanks at the end of
    // a paragraph are kept and count in the width.
    lines.push_back(lineOf(letters));
}

}  // namespace

std::vector<Letter> shapeText(Fonts& fonts, std::string_view font, std::string_view text, bool isOutside) {
    std::vector<Letter> letters;
    FontFace* const preferred = text.empty() ? nullptr : fonts.face(font);
    if (!preferred) return letters;
    for (char32_t character : decodeUtf8(text)) {
        // "\n" is a control character too, so the next line skips the rest for it. It keeps a null
        // face, which also prevents kerning across the break.
        if (character == U'\n') letters.push_back({character});
        if (isFormatting(character)) continue;
        FontFace* face = fonts.faceFor(character, *preferred, !isOutside);
        if (const char32_t ordinary = ordinaryWidth(character); !face && isOutside && ordinary != character) {
            face = fonts.faceFor(ordinary, *preferred, false);
            if (face) character = ordinary;
        }
        if (!face) {
            face = preferred;
            character = U'?';
        }
        // Kerning is known only once the next letter is, so it is added to the letter before, and
        // only within one face. It comes after any replacement, to fit the character that is
        // drawn.
        if (!letters.empty() && letters.back().face == face) {
            letters.back().advance += face->kerning(letters.back().character, character);
        }
        letters.push_back({character, face, face->advance(character)});
    }
    return letters;
}

std::vector<TextLine> breakLines(std::span<const Letter> letters, float maxWidth) {
    std::vector<TextLine> lines;
    for (auto start = letters.begin();;) {
        const auto end = std::ranges::find(start, letters.end(), U'\n', &Letter::character);
        // Wrapping comes before the test for the end, so "a\n" gives two lines, the second empty,
        // and no letters give one.
        wrapParagraph({start, end}, maxWidth, lines, true);
        if (end == letters.end()) return lines;
        start = end + 1;
    }
}

}  // namespace engine
