/*
 * Turns emoji names into inline PNG images in two stages. `placeholder` packs a name and a pixel
 * size into an address without touching the icon file. `embed` later swaps each address for
 * pixels, which come from the cache or are rendered from the SVG that `body` cuts out of the file.
 * The file's text is read once, on first need, and then shared between threads.
 */
#include "assets/picture/emoji_set.h"

#include <glib.h>

#include <nlohmann/json.hpp>

#include "assets/picture/svg_renderer.h"
#include "assets/support/error.h"
#include "assets/support/handle.h"

namespace assets {
namespace {

constexpr std::string_view kScheme = "emoji-image:";

// The file has 100 MB, so entries are found by their indentation and only the wanted ones are parsed.
constexpr std::string_view kEntryStart = "\n\t\t\"";
// Lines that are a tab deeper match neither pattern, so the fields inside an entry are passed
// over.
constexpr std::string_view kEntryEnd = "\n\t\t}";

std::string dataAddress(const std::string& png) {
    const Handle<gchar, g_free> encoded(g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size()));
    return std::string("data:image/png;base64,") + encoded.get();
}

}  // namespace

std::string EmojiSet::placeholder(const std::string& name, double size) {
    // With three steps, nearby sizes share one cached rendering: 65 and 280 points both get 512
    // pixels.
    const int pixels = size <= 64 ? 256 : size <= 280 ? 512 : 1024;
    return fmt::format("{}{}:{}", kScheme, name, pixels);
}

std::string EmojiSet::embed(std::string svg) const {
    // The search resumes at the replaced spot, which works because a data address never contains
    // the scheme. A placeholder ends at the next double quote, so it must stand in a quoted
    // attribute.
    for (auto at = svg.find(kScheme); at != svg.npos; at = svg.find(kScheme, at)) {
        const std::size_t length = svg.find('"', at) - at;
        const Words parts = split(svg.substr(at, length), ':');
        svg.replace(at, length, dataAddress(png(parts.at(1), std::stoi(parts.at(2)))));
    }
    return svg;
}

Words EmojiSet::namesHolding(const std::string& word) const {
    const std::string& all = text();
    Words names;
    for (auto at = all.find(kEntryStart); at != all.npos; at = all.find(kEntryStart, at)) {
        at += kEntryStart.size();
        std::string name = all.substr(at, all.find('"', at) - at);
        if (name.find(word) != name.npos) names.push_back(std::move(name));
    }
    return names;
}

const std::string& EmojiSet::text() const {
    // If the read throws, the flag stays unset and the next call tries again.
    std::call_once(_read, [this] { _text = readFile(_file); });
    return _text;
}

std::string EmojiSet::body(const std::string& name) const {
    const std::string& all = text();
    const auto key = all.find(fmt::format("{}{}\": {{", kEntryStart, name));
    if (key == all.npos) fail("there is no emoji '{}'", name);
    const auto start = all.find('{', key);
    const auto entry = nlohmann::json::parse(all.substr(start, all.find(kEntryEnd, start) + kEntryEnd.size() - start));
    if (!entry.contains("parent")) return entry.at("body");
    // The parent may have a parent itself. `hFlip` mirrors the result within the 32 units of the
    // view box: x = 5 goes to 27.
    const std::string parent = body(entry.at("parent"));
    return entry.value("hFlip", false) ? fmt::format(R"svg(<g transform="matrix(-1 0 0 1 32 0)">{}</g>)svg", parent)
                                       : parent;
}

std::string EmojiSet::png(const std::string& name, int pixels) const {
    // Apart from its fixed text the key holds just name and size, so a change to the wrapper below
    // calls for a change to that text.
    return _cache.get(fmt::format("emoji 1 {} {}", name, pixels), [&] {
        const std::string svg =
            fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32">{}</svg>)", body(name));
        return renderSvg(svg, pixels, pixels).toPng();
    });
}

}  // namespace assets
