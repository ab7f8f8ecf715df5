/*
 * Builds a PNG by hand, chunk by chunk, so that the size in its header and the rows in its data
 * can disagree. The rows are deflated one at a time, wrapped in chunks with correct checksums, and
 * the finished file is cut to the wanted share before it is written.
 */
#include "harness/forged_png.h"

#include <zlib.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <vector>

namespace harness {
namespace {

// Highest byte first, as PNG wants it: 614 is 0x266 and becomes 00 00 02 66.
void putNumber(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(value >> shift & 0xff));
}

// The length counts the data alone, but the checksum covers the type as well, which is why the two
// are joined first.
void putChunk(std::string& out, std::string_view type, std::string_view data) {
    putNumber(out, static_cast<std::uint32_t>(data.size()));
    std::string typed(type);
    typed += data;
    out += typed;
    const auto* bytes = reinterpret_cast<const Bytef*>(typed.data());
    putNumber(out, static_cast<std::uint32_t>(crc32(0, bytes, static_cast<uInt>(typed.size()))));
}

/// Each row a filter byte and then the row's grey values, a gentle slope so that something shows.
std::string compressedRows(engine::PixelSize rows) {
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    std::vector<Bytef> row(static_cast<std::size_t>(rows.width) + 1, 0);
    // The filter byte at index 0 stays 0, which means no filter. A width of 4 makes a row of 5
    // bytes, with greys 51, 102, 153 and 204.
    for (std::size_t x = 1; x < row.size(); ++x) row[x] = static_cast<Bytef>(x * 255 / row.size());
    std::string out;
    std::array<Bytef, 1 << 16> buffer{};
    // One turn more than there are rows: the last has no input and finishes the stream.
    for (int y = 0; y <= rows.height; ++y) {
        const bool isLast = y == rows.height;
        stream.next_in = isLast ? nullptr : row.data();
        stream.avail_in = isLast ? 0 : static_cast<uInt>(row.size());
        do {
            stream.next_out = buffer.data();
            stream.avail_out = buffer.size();
            deflate(&stream, isLast ? Z_FINISH : Z_NO_FLUSH);
            out.append(reinterpret_cast<const char*>(buffer.data()), buffer.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return out;
}

}  // namespace

bool ForgedPng::write(const std::string& path) const {
    std::string file("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    // `this->` is needed, as the local string hides the member of the same name.
    putNumber(header, static_cast<std::uint32_t>(this->header.width));
    putNumber(header, static_cast<std::uint32_t>(this->header.height));
    header += std::string("\x08\x00\x00\x00\x00", 5);  // 8-bit grey, deflate, no interlacing
    putChunk(file, "IHDR", header);
    putChunk(file, "IDAT", compressedRows(rows));
    putChunk(file, "IEND", {});
    file.resize(static_cast<std::size_t>(static_cast<double>(file.size()) * keptShare));
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << file;
    return static_cast<bool>(out);
}

}  // namespace harness
