/*
 * Measures, loads and saves picture files, and works on pixels in memory. measureKind tells PNG
 * from JPEG by the first bytes and reads the size from the header, so that load can refuse a
 * picture before any decoding. Loading then checks that the decoder agrees with that size. The
 * pixel methods treat each channel as a byte and round to the nearest value; halvings repeats
 * halved down to a single pixel.
 */
#include "engine/graphics/image.h"

#include <SDL_image.h>

#include <algorithm>
#include <fstream>

#include "engine/graphics/sdl_surface.h"

namespace engine {
namespace {

/// Reads the big-endian numbers of a picture file's header; past its end they are 0.
class Header {
public:
    explicit Header(const std::string& path) : _file(path, std::ios::binary) {}

    // Takes at most 4 bytes, the highest first: 0x12 and 0x34 give 0x1234.
    std::uint32_t read(int bytes) {
        std::uint32_t value = 0;
        while (bytes-- > 0) value = value << 8 | static_cast<std::uint8_t>(_file.get());
        // At the end get() gives a value that would pass for 0xff, so the stream is checked. Once
        // failed it stays so, and later reads give 0 too; the same goes for a file that didn't
        // open.
        return _file ? value : 0;
    }
    void skip(std::uint32_t bytes) { _file.ignore(bytes); }
    /// Goes back to that many bytes from the start.
    void rewind(std::streamoff bytes) { _file.seekg(bytes); }

private:
    std::ifstream _file;
};

// Compared while still unsigned, so a huge number can't turn negative in the cast. A header cut
// short reads as 0 and is refused here.
std::optional<PixelSize> plausible(std::uint32_t width, std::uint32_t height) {
    constexpr auto kMost = static_cast<std::uint32_t>(kLargestSide);
    if (width == 0 || height == 0 || width > kMost || height > kMost) return std::nullopt;
    return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<PixelSize> measurePng(Header& header) {
    constexpr std::uint32_t kToFirstChunkType = 8;
    constexpr std::uint32_t kHeaderChunk = 0x49484452;
    // The caller has read 4 bytes. These 8 are the rest of the signature and the length of the
    // first chunk.
    header.skip(kToFirstChunkType);
    if (header.read(4) != kHeaderChunk) return std::nullopt;
    // Read in a statement of its own, because the order in which arguments are evaluated isn't
    // fixed.
    const std::uint32_t width = header.read(4);
    return plausible(width, header.read(4));
}

/// Every start of a frame, whichever its coding: 0xffc0 to 0xffcf but the tables 0xffc4 and 0xffcc and the reserved
/// 0xffc8. The decoder takes the first and refuses a second, so the first is what it decodes.
bool isFrameStart(std::uint32_t marker) {
    constexpr std::uint32_t kFirstFrame = 0xffc0;
    constexpr std::uint32_t kLastFrame = 0xffcf;
    constexpr std::uint32_t kHuffmanTables = 0xffc4;
    constexpr std::uint32_t kReserved = 0xffc8;
    constexpr std::uint32_t kArithmeticTables = 0xffcc;
    return marker >= kFirstFrame && marker <= kLastFrame && marker != kHuffmanTables && marker != kReserved &&
           marker != kArithmeticTables;
}

// Walks from segment to segment until a frame start gives the size. The 0 read past the end is
// below any marker, so a file without a frame start ends the loop.
std::optional<PixelSize> measureJpeg(Header& header) {
    constexpr std::uint32_t kFirstMarker = 0xffc0;
    for (std::uint32_t marker = header.read(2); marker >= kFirstMarker; marker = header.read(2)) {
        const std::uint32_t length = header.read(2);
        // The length counts its own two bytes; anything less would wrap round in the subtraction
        // below.
        if (length < 2) return std::nullopt;
        if (isFrameStart(marker)) {
            // One byte of sample precision comes before the height, and the height before the
            // width.
            header.skip(1);
            const std::uint32_t height = header.read(2);
            return plausible(header.read(2), height);
        }
        header.skip(length - 2);
    }
    return std::nullopt;
}

struct Measured {
    PixelSize size;
    bool isPng = false;
};

// The name's extension plays no part; the contents decide, and anything but these two kinds gives
// nothing.
std::optional<Measured> measureKind(const std::string& path) {
    constexpr std::uint32_t kPngStart = 0x89504e47;  // "\x89PNG", as the decoder knows it
    constexpr std::uint32_t kJpegStart = 0xffd8;
    Header header(path);
    const std::uint32_t start = header.read(4);
    std::optional<PixelSize> size;
    if (start == kPngStart) {
        size = measurePng(header);
    } else if (start >> 16 == kJpegStart) {
        // A JPEG start is only two bytes long, so the other two already belong to the first
        // segment.
        header.rewind(2);
        size = measureJpeg(header);
    }
    if (!size) return std::nullopt;
    return Measured{*size, start == kPngStart};
}

}  // namespace

Image Image::filled(PixelSize size, Color color) {
    return {size, std::vector(static_cast<std::size_t>(size.width * size.height), color)};
}

std::optional<Image> Image::load(const std::string& path, PixelSize most) {
    const std::optional<Measured> measured = measureKind(path);
    // Checked before decoding, so an oversized picture never costs the memory for its pixels.
    if (!measured || !measured->size.fitsIn(most)) return std::nullopt;
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return std::nullopt;
    const Surface surface(measured->isPng ? IMG_LoadPNG_RW(file) : IMG_LoadJPG_RW(file));
    // The decoders leave the file open, so it is closed here, before any return.
    SDL_RWclose(file);
    if (!surface || PixelSize{surface->w, surface->h} != measured->size) return std::nullopt;
    return toImage(surface);
}

// Looks at the header alone, so a file that can be measured may still fail to load.
std::optional<PixelSize> Image::measure(const std::string& path) {
    const std::optional<Measured> measured = measureKind(path);
    return measured ? std::optional(measured->size) : std::nullopt;
}

bool Image::savePng(const std::string& path) const {
    const Surface surface = viewOf(*this);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

// Not to be repeated on the same pixels, since each call darkens them again. Done before halving,
// it keeps the colours of transparent pixels out of the means.
void Image::premultiply() {
    for (Color& pixel : pixels) {
        if (pixel.a == 255) continue;
        // Adding 127 rounds to nearest: 100 at alpha 130 is 13000 / 255, about 50.98, and gives 51
        // instead of 50.
        const auto faded = [&](std::uint8_t value) { return static_cast<std::uint8_t>((value * pixel.a + 127) / 255); };
        pixel = {faded(pixel.r), faded(pixel.g), faded(pixel.b), pixel.a};
    }
}

Image Image::halved() const {
    // An odd side rounds down, so of 5 columns the last is left out. A side of 1 stays 1.
    const PixelSize half{std::max(1, size.width / 2), std::max(1, size.height / 2)};
    Image result{half, std::vector<Color>(static_cast<std::size_t>(half.width * half.height))};
    // On a side of 1 there is no neighbour, so the step is 0 and the pixel is averaged with
    // itself, which keeps reads inside the image.
    const int right = std::min(1, size.width - 1);
    const int down = std::min(1, size.height - 1);
    for (int y = 0; y < half.height; ++y) {
        const Color* top = &pixels[index(0, 2 * y)];
        const Color* bottom = top + static_cast<std::ptrdiff_t>(down) * size.width;
        Color* out = &result.pixels[result.index(0, y)];
        for (int x = 0; x < half.width; ++x) {
            const int left = 2 * x;
            const auto mean = [&](std::uint8_t Color::*channel) {
                const int sum = top[left].*channel + top[left + right].*channel + bottom[left].*channel +
                                bottom[left + right].*channel;
                // Adding 2 rounds halves up: 10, 10, 11 and 11 give 11.
                return static_cast<std::uint8_t>((sum + 2) / 4);
            };
            out[x] = {mean(&Color::r), mean(&Color::g), mean(&Color::b), mean(&Color::a)};
        }
    }
    return result;
}

// A picture of 6 by 3 gives 3 by 1 and 1 by 1, the full chain that OpenGL expects of mipmaps. One
// of 1 by 1 gives none.
std::vector<Image> Image::halvings() const {
    std::vector<Image> copies;
    // `last` is taken anew after each push, because a growing vector moves its images.
    for (const Image* last = this; last->size.width > 1 || last->size.height > 1; last = &copies.back()) {
        copies.push_back(last->halved());
    }
    return copies;
}

}  // namespace engine
