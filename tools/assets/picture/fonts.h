#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assets/picture/outline.h"

struct hb_font_t;

namespace assets {

struct FontFile {
    std::string_view role;
    std::string_view installed;  ///< where its Debian package puts it
};

inline constexpr std::string_view kFallbackFont = "japanese";
inline constexpr std::array kFontFiles{
    FontFile{"title", "/usr/share/fonts/opentype/mplus/Mplus2-ExtraBold.otf"},
    FontFile{"text", "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"},
    FontFile{kFallbackFont, "/usr/share/fonts/opentype/mplus/Mplus2-Bold.otf"},
    /// For the full-width letters and the half-width kana of players' names, which the Japanese face has only a few of.
    FontFile{"wide", "/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf"},
    /// The last resort of players' names, for emoji and other symbols.
    FontFile{"symbols", "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf"},
};

/// At font size 1, with its origin on the baseline.
struct Glyph {
    Outline outline;
    double advance = 0;
};

/// The characters of a UTF-8 text, one string each.
Words charactersOf(std::string_view text);

class Fonts {
public:
    /// The kerned glyphs of one line. Characters that the font lacks come from the fallback font.
    std::vector<Glyph> shape(std::string_view role, std::string_view text);

private:
    hb_font_t* font(std::string_view role);
    hb_font_t* fontHaving(std::string_view role, const std::string& character);

    std::map<std::string_view, std::shared_ptr<hb_font_t>> _fonts;
};

}  // namespace assets
