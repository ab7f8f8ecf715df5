#include "assets/picture/svg_renderer.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cstring>

#include "assets/support/error.h"
#include "assets/support/handle.h"

namespace assets {
namespace {

[[noreturn]] void failWith(GError* raw) {
    const Handle<GError, g_error_free> error(raw);
    fail("{}", error ? error->message : "the drawing cannot be rendered");
}

Pixel straighten(std::uint32_t premultiplied) {
    const std::uint32_t alpha = premultiplied >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        return static_cast<std::uint8_t>((((premultiplied >> shift) & 0xff) * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

Bitmap toBitmap(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    Bitmap bitmap(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    const unsigned char* row = cairo_image_surface_get_data(surface);
    for (int y = 0; y < bitmap.height(); ++y, row += cairo_image_surface_get_stride(surface)) {
        for (int x = 0; x < bitmap.width(); ++x) {
            std::uint32_t value = 0;
            std::memcpy(&value, row + static_cast<std::size_t>(x) * sizeof value, sizeof value);
            bitmap.at(x, y) = straighten(value);
        }
    }
    return bitmap;
}

}  // namespace

Bitmap renderSvg(std::string_view svg, int width, int height) {
    GError* error = nullptr;
    const Handle<GInputStream, g_object_unref> stream(
        g_memory_input_stream_new_from_data(svg.data(), std::ssize(svg), nullptr));
    // Embedded emoji can pass the XML reader's usual size limits.
    const Handle<RsvgHandle, g_object_unref> document(
        rsvg_handle_new_from_stream_sync(stream.get(), nullptr, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error));
    if (!document) failWith(error);

    const Handle<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    const Handle<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (rsvg_handle_render_document(document.get(), context.get(), &viewport, &error) == 0) failWith(error);
    return toBitmap(surface.get());
}

}  // namespace assets
