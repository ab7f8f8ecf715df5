/*
 * Opens an SDL window with an OpenGL ES 2.0 context and runs the game in it frame by frame.
 * Opening picks a video driver, starts SDL's video and creates window, context and renderer in
 * that order, since each builds on the one before. In a frame, FramePacer says how long to wait
 * and how many ticks to run, SdlInput delivers the events, and the director ticks and draws before
 * the buffers are swapped.
 */
#include "engine/host/window.h"

#include <SDL.h>
#include <fmt/core.h>
#include <malloc.h>

#include <chrono>
#include <thread>

#include "engine/events/input.h"
#include "engine/gl/gl_renderer.h"
#include "engine/graphics/sdl_surface.h"
#include "engine/host/frame_pacer.h"
#include "engine/host/sdl_input.h"
#include "engine/runtime/director.h"

#ifdef __SANITIZE_ADDRESS__
/// Keeps the graphics driver loaded, or the leak checker would take what its globals hold for lost.
extern "C" int dlclose(void* /*library*/) noexcept {
    return 0;
}
#endif

namespace engine {
namespace {

using Seconds = std::chrono::duration<double>;

constexpr Seconds kBackgroundWait{0.05};
constexpr PixelSize kSmallestWindow{150, 250};
/// Leaves room for the title bar.
constexpr double kShareOfDesktop = 0.92;

// A steady clock does not jump when the system time is set, which would upset the pacing.
double now() {
    return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool isSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

/// Left alone, the library would fall back to a window that nobody can see.
std::string videoDrivers(const WindowOptions& options) {
    // The order decides: drawing off screen beats the user's SDL_VIDEODRIVER, and where Wayland is
    // present X11 is still tried first.
    if (options.offscreen) return "offscreen";
    if (isSet("SDL_VIDEODRIVER")) return SDL_getenv("SDL_VIDEODRIVER");
    if (isSet("WAYLAND_DISPLAY")) return "x11,wayland";
    return isSet("DISPLAY") ? "x11" : "";
}

PixelSize openingSize(const WindowOptions& options) {
    if (options.size) return *options.size;
    SDL_Rect desktop{};
    // Needs the video subsystem running, as SDL has no current driver to name before that.
    const bool unseen = std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
    if (unseen || SDL_GetDisplayUsableBounds(0, &desktop) != 0) return options.preferredSize;
    const auto [width, height] = options.preferredSize;
    // The 1.0 keeps the window from growing past its preferred size. For 614 x 1024 on a usable
    // desktop of 1920 x 1040 the height decides: 0.92 * 1040 / 1024 = 0.934, which opens 574 x
    // 957.
    const double scale = std::min({1.0, kShareOfDesktop * desktop.w / width, kShareOfDesktop * desktop.h / height});
    return {static_cast<int>(std::lround(width * scale)), static_cast<int>(std::lround(height * scale))};
}

// Must run before the window is created, because SDL chooses the window's pixel format by these
// attributes.
void askForGles2() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(bits, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

class SdlWindow : public Window {
public:
    core::Result<> start(const WindowOptions& options) {
        const std::string drivers = videoDrivers(options);
        if (drivers.empty()) return core::Error{"cannot open a window: there is no display (DISPLAY is not set)"};
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
        // Without this a tap would arrive twice, as a finger and as the mouse.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // The click that gives the window focus counts as a click in the game too.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // A tool that draws off screen never pumps events, so an interrupt must end it directly.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, options.offscreen ? "1" : "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return failure("cannot open a window on this display");
        _video = core::Subscription([] { SDL_QuitSubSystem(SDL_INIT_VIDEO); });

        askForGles2();
        const PixelSize opening = openingSize(options);
        _window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       opening.width, opening.height,
                                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
        // A failed window leaves the context null as well, so one check covers both.
        if (!_context) return failure("cannot open a window with OpenGL ES 2.0");
        // A small opening size lowers the minimum: a window opened 100 wide gets a minimum width
        // of 100, not 150.
        SDL_SetWindowMinimumSize(_window.get(), std::min(opening.width, kSmallestWindow.width),
                                 std::min(opening.height, kSmallestWindow.height));
        SDL_GL_SetSwapInterval(1);
        // The renderer asks for the size through a callback, so it can follow a resize without
        // being told.
        _renderer.emplace([this] { return size(); }, options.textureSlots);
        return {};
    }

    Renderer& renderer() override { return *_renderer; }

    PixelSize size() const override {
        PixelSize pixels;
        SDL_GL_GetDrawableSize(_window.get(), &pixels.width, &pixels.height);
        return pixels;
    }

    void setIcon(const Image& icon) override {
        if (const Surface surface = viewOf(icon)) SDL_SetWindowIcon(_window.get(), surface.get());
    }

    bool runFrame(Director& director) override {
        std::this_thread::sleep_for(Seconds(_pacer.timeToWait(now())));
        if (!SdlInput(*_window, director).pump()) return false;
        if (director.input().appState() == AppState::background) {
            std::this_thread::sleep_for(kBackgroundWait);
            // Otherwise the time in the background would count as lateness and bring a burst of
            // ticks on return.
            _pacer.restart();
            return true;
        }
        // Runs after the input, so that the ticks see it. A frame 2.4 ticks late runs 3 ticks; one
        // 7 ticks late runs 5 and drops the rest.
        for (int ticks = _pacer.takeTicks(now()); ticks > 0; --ticks) director.tick();
        director.draw();
        SDL_GL_SwapWindow(_window.get());
        return true;
    }

private:
    // SDL_GetError holds the latest error, so call this before any other SDL call can replace it.
    static core::Error failure(std::string_view what) { return {fmt::format("{} ({})", what, SDL_GetError())}; }

    // Members are destroyed from last to first: the renderer goes while its context lives, then
    // the context, the window and at last SDL's video. Keep this order.
    core::Subscription _video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> _window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> _context{nullptr, SDL_GL_DeleteContext};
    std::optional<GlRenderer> _renderer;
    FramePacer _pacer;
};

/// Decoding a picture takes buffers of many megabytes for a moment. Left to itself the allocator would learn to keep
/// blocks of that size, and hold on to them for good.
void returnLargeBlocksWhenFreed() {
    constexpr int kLargeBlock = 1 << 20;
    // Setting the threshold also stops glibc from raising it by itself, so blocks from 1 MiB up
    // are normally mapped on their own and go back to the system when freed.
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
}

}  // namespace

core::Result<std::unique_ptr<Window>> Window::open(const WindowOptions& options) {
    returnLargeBlocksWhenFreed();
    auto window = std::make_unique<SdlWindow>();
    // On failure the half-opened window is destroyed on return, which closes whatever start had
    // opened.
    if (const core::Result<> started = window->start(options); !started) return started.error();
    return std::unique_ptr<Window>(std::move(window));
}

}  // namespace engine
