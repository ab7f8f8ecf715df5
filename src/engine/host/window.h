#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/result.h"
#include "engine/graphics/image.h"

namespace engine {

class Director;
class Renderer;

struct WindowOptions {
    std::string title{};
    /// The size to open with. Without one the window takes the shape of `preferredSize`, shrunk to fit the desktop.
    std::optional<PixelSize> size{};
    PixelSize preferredSize{614, 1024};
    /// Draws into memory and needs no display.
    bool offscreen = false;
    /// How many textures share a draw call, where the renderer is not to choose.
    std::optional<int> textureSlots{};
};

/// A resizable window with its renderer; one at a time. The mouse is a finger, Escape is the back key, and
/// minimising sends the game to the background. It must outlive the directors that draw into it.
class Window {
public:
    /// Fails with one line for the player when there is no display or no OpenGL ES 2.0.
    static core::Result<std::unique_ptr<Window>> open(const WindowOptions& options);
    virtual ~Window() = default;

    virtual Renderer& renderer() = 0;
    /// In pixels.
    virtual PixelSize size() const = 0;
    virtual void setIcon(const Image& icon) = 0;

    /// Waits for the next tick to fall due, delivers input, runs the ticks that are due (a few at most) and shows
    /// the frame. In the background it only waits. Answers false once the player has closed the window.
    virtual bool runFrame(Director& director) = 0;
};

}  // namespace engine
