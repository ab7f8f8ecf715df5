/*
 * Holds a picture as rows of four-byte pixels and converts it to and from PNG with libpng. The
 * codec works directly on the pixel vector, so `Pixel` must keep its bytes in the order red,
 * green, blue, alpha. Coordinates are not checked, so rectangles and margins must lie within the
 * picture.
 */
#include "assets/picture/bitmap.h"

#include <png.h>

#include <algorithm>

#include "assets/support/error.h"

namespace assets {

Bitmap::Bitmap(int width, int height)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width * height)) {}

Bitmap Bitmap::fromPng(std::string_view bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) fail("{}", image.message);
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    if (png_image_finish_read(&image, nullptr, bitmap._pixels.data(), 0, nullptr) == 0) fail("{}", image.message);
    return bitmap;
}

std::string Bitmap::toPng() const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(_width);
    image.height = static_cast<png_uint_32>(_height);
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // An upper bound at first; the write replaces it with the number of bytes used, hence the cut
    // at the end.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (png_image_write_to_memory(&image, bytes.data(), &size, 0, _pixels.data(), 0, nullptr) == 0) {
        fail("{}", image.message);
    }
    return bytes.substr(0, size);
}

PixelRect Bitmap::ink() const {
    int left = _width, top = _height, right = 0, bottom = 0;
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            if (at(x, y).alpha == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = std::max(bottom, y + 1);
        }
    }
    // `right` lies one past the last visible column, so it is at least 1 as soon as one pixel
    // shows.
    if (right == 0) fail("there is nothing to trim to: the picture is empty");
    // With 2 pixels to a point, left edges 9 and 10 both give 8, while right edge 9 gives 10 and
    // 10 gives 12. That leaves one or two clear pixels, unless the picture ends sooner.
    const auto before = [](int edge) { return std::max(edge - 1, 0) / kPixelsPerPoint * kPixelsPerPoint; };
    const auto after = [](int edge) { return (edge + kPixelsPerPoint) / kPixelsPerPoint * kPixelsPerPoint; };
    return {before(left), before(top), std::min(after(right), _width) - before(left),
            std::min(after(bottom), _height) - before(top)};
}

Bitmap Bitmap::cropped(const PixelRect& rect) const {
    Bitmap part(rect.width, rect.height);
    for (int y = 0; y < rect.height; ++y) {
        for (int x = 0; x < rect.width; ++x) part.at(x, y) = at(rect.x + x, rect.y + y);
    }
    return part;
}

void Bitmap::paste(const Bitmap& source, int x, int y, int margin) {
    // Overwrites, without blending. A source 4 wide with a margin of 1 is read at columns 0, 0, 1,
    // 2, 3, 3.
    for (int row = -margin; row < source._height + margin; ++row) {
        for (int column = -margin; column < source._width + margin; ++column) {
            at(x + column, y + row) =
                source.at(std::clamp(column, 0, source._width - 1), std::clamp(row, 0, source._height - 1));
        }
    }
}

}  // namespace assets
