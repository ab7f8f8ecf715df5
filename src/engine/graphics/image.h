#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/color.h"

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;

    /// Whether it is no wider and no higher than `most`.
    constexpr bool fitsIn(PixelSize most) const { return width <= most.width && height <= most.height; }
    friend constexpr bool operator==(PixelSize, PixelSize) = default;
};

/// The largest side of a picture that a card takes.
inline constexpr int kLargestSide = 8192;

/// Pixels in memory, row by row from the top.
struct Image {
    PixelSize size{};
    std::vector<Color> pixels{};

    static Image filled(PixelSize size, Color color);
    /// Decodes a PNG or JPEG file whose header says it fits in `most`; nothing when it is broken, larger, or decodes
    /// to another size than its header says. The decoder is the one of the header's kind, whatever else the file holds.
    static std::optional<Image> load(const std::string& path, PixelSize most = {kLargestSide, kLargestSide});
    /// The size of a PNG or JPEG file, from its header alone; nothing past the largest side.
    static std::optional<PixelSize> measure(const std::string& path);

    bool savePng(const std::string& path) const;
    void premultiply();
    /// Half as wide and half as high, rounded down but at least a pixel, each pixel the mean of the two by two it
    /// stands for (of a lone row or column, the mean of two). A last odd row or column is left out.
    Image halved() const;
    /// Each half of the one before, down to a single pixel: the smaller copies that a card samples a picture from
    /// when it is drawn at a fraction of its size.
    std::vector<Image> halvings() const;

    Color& at(int x, int y) { return pixels[index(x, y)]; }
    Color at(int x, int y) const { return pixels[index(x, y)]; }
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y * size.width + x); }
};

}  // namespace engine
