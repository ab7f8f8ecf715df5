/*
 * Picks the font file for a label and shortens long texts without splitting a UTF-8 character. The
 * font is settled once, at construction, from the language of that moment. Shortening tries ever
 * smaller beginnings of the whole text.
 */
#include "ui/controls/my_label.h"

#include "frame/constants/fonts.h"
#include "ui/kit/text.h"

namespace ui {
namespace {

constexpr std::size_t kShortNameBytes = 8;
constexpr std::string_view kEllipsis = "...";

std::string_view fileOf(Font font, bool keepFont) {
    if (font == Font::system || (!keepFont && localization().isJapanese())) return res::font::japanese;
    return font == Font::title ? frame::fontSaf : frame::fontTTF;
}

/// A byte that cannot begin a longer character counts as one of its own.
std::size_t characterLength(char lead) {
    const auto byte = static_cast<unsigned char>(lead);
    if (byte < 0xc0 || byte >= 0xf8) return 1;
    return byte < 0xe0 ? 2 : byte < 0xf0 ? 3 : 4;
}

}  // namespace

MyLabel::MyLabel(std::string_view text, Font font, float size, bool keepFont)
    : Label(text, {.font = std::string(fileOf(font, keepFont)), .size = size, .isOutside = font == Font::system}) {}

void MyLabel::convertString(std::optional<float> maxWidth) {
    const std::string whole = text();
    if (maxWidth ? width() <= *maxWidth : whole.size() <= kShortNameBytes) return;
    // Without a width the first pass returns. With one, if not even the first character is
    // narrower, that character stays, without dots.
    for (std::size_t bytes = kShortNameBytes; bytes > 0; --bytes) {
        setText(getStringFormat(whole, bytes));
        if (!maxWidth || width() < *maxWidth) return setText(text() + std::string(kEllipsis));
    }
}

std::string_view getStringFormat(std::string_view text, std::size_t bytes) {
    // Steps by whole characters, so the result may exceed the limit: with three-byte characters
    // and 8 bytes, the length goes 3, 6, 9.
    std::size_t length = 0;
    while (length < bytes && length < text.size()) length += characterLength(text[length]);
    return text.substr(0, length);
}

}  // namespace ui
