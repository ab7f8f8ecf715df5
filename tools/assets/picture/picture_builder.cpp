/*
 * Turns the rows of the picture tables into PNG textures, sheet descriptions and an index of where
 * each name lies. The rows are read first, then rendered in parallel; the layout has to wait for
 * that, because trimming decides the sizes. Frames refer to pictures by their index in one vector,
 * so its order must not change once the layout is made. The textures are then written in parallel,
 * and a last pass in sequence lists every name and fills the index.
 */
#include "assets/picture/picture_builder.h"

#include <cctype>
#include <cstring>
#include <nlohmann/json.hpp>

#include "assets/picture/emoji_set.h"
#include "assets/picture/illustrator.h"
#include "assets/picture/sheet_packer.h"
#include "assets/picture/svg_renderer.h"
#include "assets/support/error.h"
#include "assets/support/parallel.h"

namespace assets {
namespace {

using nlohmann::json;

// The area of a square of 400 points a side, counted in pixels, which is why the scale comes in
// twice.
constexpr int kLargestFrameArea = 400 * 400 * kPixelsPerPoint * kPixelsPerPoint;

struct Picture {
    PictureEntry entry;
    Illustration illustration;
    Words aliases = {};
    std::string recipe = {};  ///< a digest of all that decides its pixels
    PixelRect kept = {};      ///< what is left of the canvas after trimming
    std::string png = {};

    // Needs `kept`, so it holds only after `render`. The two tests against the page size keep out
    // of `packPages` whatever would not fit an empty page, where it would fail.
    bool standsAlone() const {
        return entry.line.hasFlag("alone") || kept.width * kept.height > kLargestFrameArea ||
               kept.width + 2 * kFrameMargin > kPageWidth || kept.height + 2 * kFrameMargin > kPageHeight;
    }

    // Compares doubled centres, so that no half pixel is lost in whole numbers. With a canvas 100
    // pixels wide and 60 kept from x = 10, the sum is 20 + 60 - 100 = -20, which is 10 pixels to
    // the left. The vertical sum has its signs turned round, because pixels count downwards and
    // the offset upwards.
    Pair offset() const {
        constexpr double kHalfPoint = 0.5 / kPixelsPerPoint;
        return {(2 * kept.x + kept.width - illustration.width) * kHalfPoint,
                (illustration.height - 2 * kept.y - kept.height) * kHalfPoint};
    }
};

/// A sheet's page, or with `file` empty a picture that stands alone.
struct Texture {
    std::string file;
    std::string image;
    Page page;
};

// Aliases are put aside until every table is read, so an alias may name a picture from a later
// table.
std::vector<Picture> readPictures(Build& build) {
    Illustrator illustrator(build.sources);
    std::vector<Picture> pictures;
    std::vector<PictureEntry> aliases;
    for (const SourceFile& table : listSources(build.sources, ".pictures")) {
        for (const PictureEntry& entry : readPictureTable(table)) {
            within(fmt::format("{}: {}", entry.line.where, entry.name), [&] {
                // A name that starts with a small letter is private, and is declared with its last
                // field empty. The cast matters because `islower` is undefined for negative
                // characters.
                const bool isPrivate = std::islower(static_cast<unsigned char>(entry.name.front())) != 0;
                build.names.declare(
                    {NameKind::picture, table.area, entry.name, entry.line.where, isPrivate ? "" : entry.name});
                if (entry.isAlias()) {
                    aliases.push_back(entry);
                } else {
                    pictures.push_back({entry, illustrator.illustrate(entry)});
                }
            });
        }
    }
    for (const PictureEntry& alias : aliases) {
        const std::string target = within(alias.line.where, [&] { return alias.line.word(2); });
        bool found = false;
        // The search runs on after a match, because the Japanese twin is a picture of its own: if
        // `b` is the same as `a`, and `a_JP` was drawn, that one gets the name `b_JP` as well.
        for (Picture& picture : pictures) {
            found = found || picture.entry.name == target;
            if (picture.entry.name == target) picture.aliases.push_back(alias.name);
            if (picture.entry.name == target + "_JP") picture.aliases.push_back(alias.name + "_JP");
        }
        // An alias of an alias ends here too, because `pictures` holds drawn rows alone.
        if (!found) fail("{}: there is no drawn picture '{}'", alias.line.where, target);
    }
    return pictures;
}

// Fills in `recipe`, `kept` and `png`, on which the layout and the sheets depend. It changes no
// picture but its own, which lets `buildPictures` call it in parallel.
void render(Picture& picture, const EmojiSet& emoji, const Cache& cache) {
    const Illustration& source = picture.illustration;
    const bool trim = picture.entry.line.hasFlag("trim");
    // The trim flag belongs in the key, because the same SVG gives other pixels with it than
    // without it.
    picture.recipe = digest(fmt::format("picture 1 {} {}", trim, source.svg));
    const std::string bytes = cache.get(picture.recipe, [&] {
        const Bitmap bitmap = renderSvg(emoji.embed(source.svg), source.width, source.height);
        const PixelRect kept = trim ? bitmap.ink() : PixelRect{0, 0, source.width, source.height};
        // The rectangle goes in front of the PNG, because the PNG alone cannot tell where on the
        // canvas it was cut out. These are raw bytes, so a change to the layout of `PixelRect`
        // would make entries already in the cache unreadable.
        return std::string(reinterpret_cast<const char*>(&kept), sizeof kept) + bitmap.cropped(kept).toPng();
    });
    picture.png = bytes.substr(sizeof picture.kept);
    std::memcpy(&picture.kept, bytes.data(), sizeof picture.kept);
}

// Needs rendered pictures. A picture that stands alone gets a page of its own size, with one frame
// at the corner and no margin. The others are gathered by sheet name in an ordered map, so the
// textures come out in the same order each time.
std::vector<Texture> layOut(const std::vector<Picture>& pictures) {
    std::vector<Texture> textures;
    std::map<std::string, std::vector<std::size_t>> sheets;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const auto& [width, height] = std::pair(pictures[i].kept.width, pictures[i].kept.height);
        const PictureEntry& entry = pictures[i].entry;
        if (pictures[i].standsAlone()) {
            const Page page{width, height, {{i, {0, 0, width, height}}}};
            textures.push_back({"", fmt::format("images/{}/{}.png", entry.table.area, entry.name), page});
        } else {
            sheets[entry.sheet].push_back(i);
        }
    }
    for (const auto& [sheet, members] : sheets) {
        std::vector<PixelRect> sizes;
        for (const std::size_t member : members) sizes.push_back(pictures[member].kept);
        int number = 0;
        for (Page& page : packPages(sizes)) {
            // The packer numbers the frames by their place in `sizes`; this turns them into
            // indices of `pictures`. With members 4 and 9, item 1 becomes 9.
            for (Page::Frame& frame : page.frames) frame.item = members[frame.item];
            // The first page has the plain name and the next ones count from two: `images/ui`,
            // then `images/ui_2`.
            const std::string stem = ++number == 1 ? "images/" + sheet : fmt::format("images/{}_{}", sheet, number);
            textures.push_back({stem + ".json", stem + ".png", page});
        }
    }
    return textures;
}

// A sheet's key is made of its size, and the recipe and place of each frame. So a sheet is
// composed anew when a picture in it changes or moves, without comparing any pixels.
std::string pngOf(const Texture& texture, const std::vector<Picture>& pictures, const Cache& cache) {
    const Page& page = texture.page;
    if (texture.file.empty()) return pictures[page.frames.front().item].png;
    std::string recipe = fmt::format("sheet {} {} {}", kFrameMargin, page.width, page.height);
    for (const auto& [item, rect] : page.frames)
        recipe += fmt::format(" {} {} {}", pictures[item].recipe, rect.x, rect.y);
    return cache.get(recipe, [&] {
        Bitmap sheet(page.width, page.height);
        for (const auto& [item, rect] : page.frames) {
            sheet.paste(Bitmap::fromPng(pictures[item].png), rect.x, rect.y, kFrameMargin);
        }
        return sheet.toPng();
    });
}

/// The stretchable rectangle of a nine-slice picture, in points.
json centreOf(const Picture& picture) {
    const Words borders = split(picture.entry.line.text("slice"), ',');
    if (borders.size() == 3 || borders.size() > 4) fail("'slice' takes one, two or four numbers");
    // The borders run left, top, right, bottom, and a shorter list repeats: `10,4` means 10 at the
    // sides and 4 above and below. On a picture of 60 by 40 points that gives the centre 10, 4,
    // 40, 32. Three numbers are refused, because the bottom would then repeat the left. The
    // borders count from the trimmed edge.
    const auto border = [&](std::size_t side) { return toNumber(borders[side % borders.size()]); };
    const double width = static_cast<double>(picture.kept.width) / kPixelsPerPoint - border(0) - border(2);
    const double height = static_cast<double>(picture.kept.height) / kPixelsPerPoint - border(1) - border(3);
    if (width <= 0 || height <= 0) fail("the borders of 'slice' leave no centre");
    return {border(0), border(1), width, height};
}

void describe(const Texture& texture, const std::vector<Picture>& pictures, Build& build, PictureIndex& index) {
    json frames;
    for (const auto& [item, rect] : texture.page.frames) {
        const Picture& picture = pictures[item];
        json image = texture.file.empty() ? json{{"file", texture.image}} : json{{"sheet", texture.file}};
        image["area"] = picture.entry.table.area;
        const Line& line = picture.entry.line;
        if (line.has("slice")) image["centre"] = within(line.where, [&] { return centreOf(picture); });
        // Aliases get the same entry as the picture's own name, so they cost no extra pixels.
        Words names = picture.aliases;
        names.push_back(picture.entry.name);
        for (const std::string& name : names) {
            build.output.list("images", name, image);
            frames[name] = {rect.x, rect.y, rect.width, rect.height};
            index[name] = {texture.image, rect, picture.offset()};
        }
    }
    // A picture that stands alone is listed by its image file, and needs no table of frames.
    if (texture.file.empty()) return;
    build.output.write(texture.file, json{{"texture", texture.image}, {"frames", frames}}.dump());
    build.output.list("sheets", texture.file, {{"texture", texture.image}});
}

}  // namespace

PictureIndex buildPictures(Build& build) {
    std::vector<Picture> pictures = readPictures(build);
    const EmojiSet emoji(build.emojiFile, build.cache);
    inParallel(pictures.size(), [&](std::size_t i) {
        within(pictures[i].entry.line.where, [&] { render(pictures[i], emoji, build.cache); });
    });

    const std::vector<Texture> textures = layOut(pictures);
    inParallel(textures.size(), [&](std::size_t i) {
        build.output.write(textures[i].image, pngOf(textures[i], pictures, build.cache));
    });
    PictureIndex index;
    // This stays sequential, because each call adds to the same index.
    for (const Texture& texture : textures) describe(texture, pictures, build, index);
    return index;
}

}  // namespace assets
