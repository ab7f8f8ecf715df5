#pragma once

#include <functional>
#include <memory>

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

    // For the renderer.
    const Loader& loader() const { return _loader; }
    std::vector<Patch>& patches() { return _patches; }
    std::unique_ptr<GpuResource>& gpu() { return _gpu; }

private:
    PixelSize _size;
    Loader _loader;
    std::vector<Patch> _patches;
    std::unique_ptr<GpuResource> _gpu;
};

}  // namespace engine
