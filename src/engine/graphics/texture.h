#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>

#include "engine/graphics/image.h"

namespace engine {

/// What a renderer keeps on the graphics card for a texture or a shader; it goes with its owner.
class GpuResource {
public:
    virtual ~GpuResource() = default;
};

/// Pixels that can be drawn. Only a renderer ever asks for them, so without one a texture is just a size.
class Texture {
public:
    /// Gives all the pixels, with premultiplied alpha.
    using Loader = std::function<Image()>;

    /// Premultiplied pixels with their halvings, as they go to the card.
    struct Pixels {
        Image image;
        std::vector<Image> halvings{};
    };
    /// Pixels being decoded on another thread. Nothing means that the loader must be asked after all.
    using Decoding = std::future<std::optional<Pixels>>;

    /// Pixels on their way to the card a piece at a time, with what holds them there until they are all sent.
    struct Sending {
        Pixels pixels;
        std::unique_ptr<GpuResource> gpu;
        /// The next rows to send: of the picture itself at level 0, then of each halving.
        std::size_t level = 0;
        int row = 0;
    };

    /// Premultiplied pixels that wait to be written at a place.
    struct Patch {
        int x = 0;
        int y = 0;
        Image image{};
    };

    /// Without a loader the texture is a canvas, filled by `write`.
    explicit Texture(PixelSize size, Loader loader = {}) : _size(size), _loader(std::move(loader)) {}

    PixelSize size() const { return _size; }
    void write(Patch patch) { _patches.push_back(std::move(patch)); }
    /// The next upload takes these pixels in place of the loader's, waiting for them if need be.
    void supply(Decoding pixels) { _decoding = std::move(pixels); }

    // For the renderer.
    const Loader& loader() const { return _loader; }
    std::vector<Patch>& patches() { return _patches; }
    Decoding& supplied() { return _decoding; }
    std::optional<Sending>& sending() { return _sending; }
    /// Whether pixels decoded aside are there to take without waiting.
    bool isSupplyReady() const {
        return _decoding.valid() && _decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
    /// Marks it as the picture of a file, whose decoding no draw waits for.
    void setFromFile() { _isFromFile = true; }
    /// Whether it is a picture of a file that is not on the card yet, which a draw leaves out rather than decode.
    bool isComing() const { return _isFromFile && !_gpu; }
    std::unique_ptr<GpuResource>& gpu() { return _gpu; }

private:
    PixelSize _size;
    Loader _loader;
    std::vector<Patch> _patches;
    Decoding _decoding;
    std::optional<Sending> _sending;
    std::unique_ptr<GpuResource> _gpu;
    bool _isFromFile = false;
};

}  // namespace engine
