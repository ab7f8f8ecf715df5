#include "engine/text/utf8.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr char32_t kLastCharacter = 0x10ffff;
constexpr unsigned kPayloadBits = 6;
constexpr unsigned kPayloadMask = 0x3f;
constexpr unsigned kContinuation = 0x80;
/// The first character that needs more than 1, 2 and 3 bytes.
constexpr std::array<char32_t, 3> kLengthSteps{0x80, 0x800, 0x10000};

std::size_t encodedLength(char32_t character) {
    std::size_t length = 1;
    for (const char32_t step : kLengthSteps) length += character >= step;
    return length;
}

std::optional<char32_t> firstCharacter(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) return lead;
    if (length == 1 || length > 4 || length > text.size()) return std::nullopt;
    char32_t character = lead & (0x7fU >> length);
    for (const unsigned char byte : text.substr(1, length - 1)) {
        if ((byte & ~kPayloadMask) != kContinuation) return std::nullopt;
        character = character << kPayloadBits | (byte & kPayloadMask);
    }
    const bool surrogate = character >= 0xd800 && character <= 0xdfff;
    if (surrogate || character > kLastCharacter || encodedLength(character) != length) return std::nullopt;
    return character;
}

struct Range {
    char32_t first;
    char32_t last;
};

/// What a line of text leaves out, as of Unicode 15.0: the Default_Ignorable_Code_Point set (with the reserved points
/// that it keeps for characters to come), the general categories Cc, Cf, Zl and Zp, and the emoji modifiers. No font
/// here draws emoji sequences, so the joiner, the variation selectors and the skin tones have nothing to join, pick or
/// tint, and alone they would draw as boxes.
constexpr std::array kFormatting{
    Range{0x0000, 0x001f},    // C0 controls
    Range{0x007f, 0x009f},    // delete and C1 controls
    Range{0x00ad, 0x00ad},    // soft hyphen
    Range{0x034f, 0x034f},    // combining grapheme joiner
    Range{0x0600, 0x0605},    // Arabic number signs
    Range{0x061c, 0x061c},    // Arabic letter mark
    Range{0x06dd, 0x06dd},    // Arabic end of ayah
    Range{0x070f, 0x070f},    // Syriac abbreviation mark
    Range{0x0890, 0x0891},    // Arabic pound and piastre marks above
    Range{0x08e2, 0x08e2},    // Arabic disputed end of ayah
    Range{0x115f, 0x1160},    // Hangul choseong and jungseong fillers
    Range{0x17b4, 0x17b5},    // Khmer inherent vowels
    Range{0x180b, 0x180f},    // Mongolian variation selectors and vowel separator
    Range{0x200b, 0x200f},    // zero width space, joiners and direction marks
    Range{0x2028, 0x202e},    // line and paragraph separators, embeddings and overrides
    Range{0x2060, 0x206f},    // word joiner, invisible operators, isolates and deprecated format characters
    Range{0x3164, 0x3164},    // Hangul filler
    Range{0xfe00, 0xfe0f},    // variation selectors
    Range{0xfeff, 0xfeff},    // zero width no-break space, the byte order mark
    Range{0xffa0, 0xffa0},    // halfwidth Hangul filler
    Range{0xfff0, 0xfffb},    // reserved specials and interlinear annotation
    Range{0x110bd, 0x110bd},  // Kaithi number sign
    Range{0x110cd, 0x110cd},  // Kaithi number sign above
    Range{0x13430, 0x1343f},  // Egyptian hieroglyph format controls
    Range{0x1bca0, 0x1bca3},  // shorthand format controls
    Range{0x1d173, 0x1d17a},  // musical symbol beams, ties, slurs and phrases
    Range{0x1f3fb, 0x1f3ff},  // emoji modifiers: the skin tones
    Range{0xe0000, 0xe0fff},  // tags, variation selectors supplement and the reserved points around them
};
static_assert(std::ranges::is_sorted(kFormatting, {}, &Range::last));

struct WidthForm {
    char32_t form;
    char32_t ordinary;
};
/// The full-width signs past the printable ASCII ones, and the half-width ones, with what they stand for.
constexpr auto kWidthForms = std::to_array<WidthForm>({
    {0xff5f, 0x2985},
    {0xff60, 0x2986},
    {0xffe0, 0x00a2},
    {0xffe1, 0x00a3},
    {0xffe2, 0x00ac},
    {0xffe3, 0x00af},
    {0xffe4, 0x00a6},
    {0xffe5, 0x00a5},
    {0xffe6, 0x20a9},
    {0xffe8, 0x2502},
    {0xffe9, 0x2190},
    {0xffea, 0x2191},
    {0xffeb, 0x2192},
    {0xffec, 0x2193},
    {0xffed, 0x25a0},
    {0xffee, 0x25cb},
});

}  // namespace

char32_t ordinaryWidth(char32_t character) {
    // "！" to "～" stand for "!" to "~", in the same order.
    constexpr char32_t kFirstWide = 0xff01;
    constexpr char32_t kLastWide = 0xff5e;
    constexpr char32_t kWideToAscii = kFirstWide - U'!';
    if (character >= kFirstWide && character <= kLastWide) return character - kWideToAscii;
    const auto* known = std::ranges::find(kWidthForms, character, &WidthForm::form);
    return known == kWidthForms.end() ? character : known->ordinary;
}

bool isFormatting(char32_t character) {
    const auto range = std::ranges::lower_bound(kFormatting, character, {}, &Range::last);
    return range != kFormatting.end() && range->first <= character;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const std::optional<char32_t> character = firstCharacter(text);
        characters += character.value_or(kReplacement);
        text.remove_prefix(character ? encodedLength(*character) : 1);
    }
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        std::size_t rest = encodedLength(character) - 1;
        const unsigned leadMark = rest == 0 ? 0 : 0xff80U >> rest;
        text += static_cast<char>(leadMark | character >> (kPayloadBits * rest));
        while (rest-- > 0)
            text += static_cast<char>(kContinuation | (character >> (kPayloadBits * rest) & kPayloadMask));
    }
    return text;
}

std::string typedLine(std::string_view text, std::size_t longest) {
    std::u32string characters = decodeUtf8(text);
    std::erase_if(characters, isFormatting);
    return encodeUtf8(characters.substr(0, longest));
}

}  // namespace engine
