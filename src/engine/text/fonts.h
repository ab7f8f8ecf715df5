#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Diagnostics;
class FileSource;
class FontFace;
class GlyphAtlas;

/// Opens each font file once, and finds the face that has a character.
class Fonts {
public:
    Fonts(const FileSource& files, Diagnostics& diagnostics);
    ~Fonts();

    /// The font files to try, in order, for characters that a label's own font lacks.
    void setFallbacks(std::vector<std::string> files) { _fallbacks = std::move(files); }

    /// The face of that file, or else the first fallback that opens; null when there is none.
    FontFace* face(std::string_view file);
    /// `preferred` if it has the character, or else a fallback that does. Null, and reported if asked, when none has.
    FontFace* faceFor(char32_t character, FontFace& preferred, bool reportMissing);

    GlyphAtlas& atlas() const { return *_atlas; }

private:
    FontFace* open(std::string_view file);

    const FileSource& _files;
    Diagnostics& _diagnostics;
    std::vector<std::string> _fallbacks;
    std::map<std::string, std::unique_ptr<FontFace>, std::less<>> _faces;
    std::unique_ptr<GlyphAtlas> _atlas;
};

}  // namespace engine
