#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace engine {

class FontFace;
class Fonts;

/// A character with the face that draws it. Lengths here are in ems.
struct Letter {
    char32_t character = 0;
    FontFace* face = nullptr;
    /// To the next letter, kerning included.
    float advance = 0;
};

/// A run of letters, without the blanks at which it was wrapped.
struct TextLine {
    std::span<const Letter> letters;
    float width = 0;
    /// Whether it ends inside a word that was too long for any line.
    bool splitsWord = false;
};

/// Finds each character a face. One that no font has becomes a question mark, reported unless the text `isOutside`;
/// there a full-width or half-width form that no font has is first drawn as its letter of ordinary width.
std::vector<Letter> shapeText(Fonts& fonts, std::string_view font, std::string_view text, bool isOutside);

/// Breaks at "\n", and wherever a line would be longer than `maxWidth`. Gives at least one line.
std::vector<TextLine> breakLines(std::span<const Letter> letters, float maxWidth);

}  // namespace engine
