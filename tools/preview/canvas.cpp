/*
 * Draws the quads of a snapshot in software. Each pixel near a quad is traced back into the quad's
 * unit square, from there into its texture, and the colour found is blended over the image. Quads
 * are painted in their given order, so later ones cover earlier ones. A texture's pixels are
 * worked out once and kept under its address, so textures have to stay alive and unchanged for as
 * long as the canvas is painted on.
 */
#include "preview/canvas.h"

#include "engine/graphics/texture.h"

namespace preview {
namespace {

using namespace engine;

/// Each pixel is the mean of these points in it, which smooths edges and shrunken pictures.
constexpr std::array<Vec2, 4> kSamples{{{0.3F, 0.3F}, {0.7F, 0.3F}, {0.3F, 0.7F}, {0.7F, 0.7F}}};

void addWeighted(Tint& sum, Color color, float weight) {
    const Tint tint = Tint::of(color);
    sum = {sum.r + tint.r * weight, sum.g + tint.g * weight, sum.b + tint.b * weight, sum.a + tint.a * weight};
}

Color texelAt(const Image& texture, Vec2 uv) {
    // The clamp keeps the far edge inside the picture: at a size of 4, a fraction of 0.5 gives
    // texel 2, while 1.0 gives 4 and becomes 3.
    const auto index = [](float fraction, int size) {
        return std::clamp(static_cast<int>(fraction * static_cast<float>(size)), 0, size - 1);
    };
    return texture.at(index(uv.x, texture.size.width), index(uv.y, texture.size.height));
}

void forEachPixel(const Rect& area, PixelSize size, auto visit) {
    // Clipping comes first, so that no pixel outside the image is visited and the casts, which see
    // nothing negative, round down. Pixels that are only touched count as well: from 2.4 to 4.2
    // the visits go to 2, 3 and 4.
    const Rect inside = area.intersection({0, 0, static_cast<float>(size.width), static_cast<float>(size.height)});
    if (inside.empty()) return;
    for (int y = static_cast<int>(inside.y); static_cast<float>(y) < inside.top(); ++y) {
        for (int x = static_cast<int>(inside.x); static_cast<float>(x) < inside.right(); ++x) visit(x, y);
    }
}

}  // namespace

void Canvas::darken(const Rect& area) {
    forEachPixel(area, _image.size, [&](int x, int y) { blend(x, y, {0, 0, 0, 0.1F}); });
}

void Canvas::paint(const Snapshot& snapshot, const Rect& source, const Rect& target) {
    // The height is negative because the snapshot's y grows upwards and the canvas's downwards.
    // The source needs a width and a height above zero.
    const Vec2 scale{target.width / source.width, -target.height / source.height};
    const Transform toCanvas = Transform::of(target.center(), 0, scale, source.center());
    for (const Snapshot::Quad& quad : snapshot.quads) paint(quad, toCanvas);
}

void Canvas::paint(const Snapshot::Quad& quad, const Transform& toCanvas) {
    const auto& v = quad.vertices;
    // Vertex 0 is the origin, and vertices 1 and 2 are the ends of the two sides that meet there.
    // The remaining corner follows from these, so a quad is taken to be a parallelogram.
    const Transform shape =
        toCanvas * Transform{v[1].position - v[0].position, v[2].position - v[0].position, v[0].position};
    const Transform toUv{v[1].uv - v[0].uv, v[2].uv - v[0].uv, v[0].uv};
    const Transform toUnit = shape.inverse();
    const Image& texture = pixelsOf(*quad.texture);
    constexpr Rect kUnit{0, 0, 1, 1};
    // The bounds of a turned quad also take in pixels beside it, which the test against the unit
    // square leaves out.
    forEachPixel(shape.bounds(kUnit), _image.size, [&](int x, int y) {
        Tint sum{0, 0, 0, 0};
        for (const Vec2 sample : kSamples) {
            const Vec2 unit = toUnit.apply(Vec2{static_cast<float>(x), static_cast<float>(y)} + sample);
            // A sample outside the quad adds nothing but still counts in the mean, so a pixel with
            // two of its four samples inside gets half the colour and half the opacity.
            if (kUnit.contains(unit)) addWeighted(sum, texelAt(texture, toUv.apply(unit)), 1.F / kSamples.size());
        }
        blend(x, y, sum * Tint::of(v[0].color));
    });
}

void Canvas::blend(int x, int y, Tint premultiplied) {
    Color& pixel = _image.at(x, y);
    const auto over = [&](float source, std::uint8_t behind) {
        // The source already includes its opacity, so only the pixel behind is scaled. Adding 0.5
        // rounds to the nearest value: black at 0.1 over 200 gives 180.5, which is stored as 180.
        return static_cast<std::uint8_t>(std::min(source * kOpaque + behind * (1 - premultiplied.a) + 0.5F, kOpaque));
    };
    pixel = {over(premultiplied.r, pixel.r), over(premultiplied.g, pixel.g), over(premultiplied.b, pixel.b)};
}

const Image& Canvas::pixelsOf(Texture& texture) {
    const auto [entry, isNew] = _textures.try_emplace(&texture);
    Image& image = entry->second;
    if (!isNew) return image;
    if (texture.loader()) image = texture.loader()();
    // Without a loader, or with a picture of another size, the texture starts out transparent at
    // its own size, so that the patches have something to be written on. They come last because
    // they replace what was loaded.
    if (image.size != texture.size()) image = Image::filled(texture.size(), {0, 0, 0, 0});
    for (const Texture::Patch& patch : texture.patches()) {
        for (int y = 0; y < patch.image.size.height; ++y) {
            for (int x = 0; x < patch.image.size.width; ++x) image.at(patch.x + x, patch.y + y) = patch.image.at(x, y);
        }
    }
    return image;
}

}  // namespace preview
