#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace assets {

inline constexpr int kPixelsPerPoint = 2;

/// In pixels from the top left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Straight alpha.
struct Pixel {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    bool operator==(const Pixel&) const = default;
};

class Bitmap {
public:
    Bitmap(int width, int height);
    static Bitmap fromPng(std::string_view bytes);
    std::string toPng() const;

    int width() const { return _width; }
    int height() const { return _height; }
    Pixel& at(int x, int y) { return _pixels[static_cast<std::size_t>(y * _width + x)]; }
    Pixel at(int x, int y) const { return _pixels[static_cast<std::size_t>(y * _width + x)]; }

    /// The rectangle around all that shows, in whole points, with a clear pixel round it where there is room.
    PixelRect ink() const;
    Bitmap cropped(const PixelRect& rect) const;

    /// Copies `source` to x, y and repeats its edge pixels for `margin` pixels all round.
    void paste(const Bitmap& source, int x, int y, int margin);

private:
    int _width;
    int _height;
    std::vector<Pixel> _pixels;
};

}  // namespace assets
