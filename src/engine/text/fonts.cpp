/*
 * Opens font files on demand and keeps the result under the file's name. `face` picks a font for a
 * label and `faceFor` one for a single character; both go through `open` and try the fallbacks in
 * order.
 */
#include "engine/text/fonts.h"

#include <fmt/core.h>

#include "engine/runtime/diagnostics.h"
#include "engine/runtime/file_source.h"
#include "engine/text/font_face.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/utf8.h"

namespace engine {

Fonts::Fonts(const FileSource& files, Diagnostics& diagnostics)
    : _files(files), _diagnostics(diagnostics), _atlas(std::make_unique<GlyphAtlas>()) {}

Fonts::~Fonts() = default;

FontFace* Fonts::open(std::string_view file) {
    // A failed file is kept as null, so it is neither tried nor reported again.
    if (const auto known = _faces.find(file); known != _faces.end()) return known->second.get();
    const std::optional<std::string> path = _files.locate(file);
    std::unique_ptr<FontFace> face = path ? FontFace::open(*path) : nullptr;
    if (!face) _diagnostics.reportProblem(fmt::format("{} font {}", path ? "broken" : "missing", file));
    // The map owns the faces and does not drop them, so the pointers handed out hold as long as
    // this object.
    return _faces.emplace(file, std::move(face)).first->second.get();
}

FontFace* Fonts::face(std::string_view file) {
    if (FontFace* own = file.empty() ? nullptr : open(file)) return own;
    for (const std::string& fallback : _fallbacks) {
        if (FontFace* other = open(fallback)) return other;
    }
    // A named file that failed has been reported by `open`, so only a request without a name is
    // reported here.
    if (file.empty()) _diagnostics.reportProblem("missing fallback font");
    return nullptr;
}

FontFace* Fonts::faceFor(char32_t character, FontFace& preferred, bool reportMissing) {
    if (preferred.has(character)) return &preferred;
    for (const std::string& fallback : _fallbacks) {
        // Fallbacks are opened only when a character gets this far, and those that failed are
        // passed over.
        FontFace* other = open(fallback);
        if (other && other->has(character)) return other;
    }
    if (!reportMissing) return nullptr;
    _diagnostics.reportProblem(
        fmt::format("missing glyph U+{:04X} {}", static_cast<unsigned>(character), encodeUtf8({&character, 1})));
    return nullptr;
}

}  // namespace engine
