/*
 * Drains the SDL queue and turns mouse, touch, key, text and window events into calls on the
 * director's Input. Mouse positions start as window coordinates and finger positions as fractions;
 * both end in fromFractions, which undoes the letterboxing and flips y. The object keeps no state
 * between events: what is held or typed is left to Input.
 */
#include "engine/host/sdl_input.h"

#include <SDL.h>

#include "engine/events/input.h"
#include "engine/graphics/renderer.h"
#include "engine/runtime/director.h"

namespace engine {
namespace {

// SDL hands over a buffer that must go back through SDL_free, so the string is copied out before
// the pointer releases it.
std::string clipboardText() {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

// Runs on each pump, so it leaves SDL alone unless the state has to change.
void setTextInput(bool wanted) {
    if (wanted == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace

bool SdlInput::pump() {
    setTextInput(_director.input().wantsTyping());
    bool open = true;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            // A quit does not end the loop: what is still queued reaches the game before pump
            // answers false.
            case SDL_QUIT: open = false; break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
            case SDL_MOUSEMOTION:
            case SDL_MOUSEWHEEL: onMouse(event); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: onFinger(event); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: onKey(event); break;
            case SDL_TEXTINPUT: _director.input().type({.text = event.text.text}); break;
            case SDL_WINDOWEVENT: onWindow(event); break;
            default: break;
        }
    }
    return open;
}

void SdlInput::onMouse(const SDL_Event& event) {
    Input& input = _director.input();
    if (event.type == SDL_MOUSEMOTION) {
        input.touchMove(fromWindow(event.motion.x, event.motion.y));
    } else if (event.type == SDL_MOUSEWHEEL) {
        input.wheel(fromWindow(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        const Vec2 location = fromWindow(event.button.x, event.button.y);
        // A release is passed on even over the bars, or a touch that began in the picture and was
        // dragged out would stay down.
        event.type == SDL_MOUSEBUTTONDOWN ? press(location, 0) : input.touchUp(location);
    }
}

void SdlInput::onFinger(const SDL_Event& event) {
    // Trackpads report fingers too, but their positions are not places in the window.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // The id is cut to 16 bits before 1 is added, so the result lies between 1 and 65536.
    const int finger = 1 + static_cast<std::uint16_t>(event.tfinger.fingerId);  // 0 is the mouse
    const Vec2 location = fromFractions({event.tfinger.x, event.tfinger.y});
    if (event.type == SDL_FINGERDOWN) press(location, finger);
    if (event.type == SDL_FINGERMOTION) _director.input().touchMove(location, finger);
    if (event.type == SDL_FINGERUP) _director.input().touchUp(location, finger);
}

void SdlInput::onKey(const SDL_Event& event) {
    Input& input = _director.input();
    const SDL_Keycode key = event.key.keysym.sym;
    if (event.type == SDL_KEYUP) {
        // Acts on the release, since a held key repeats its key-down events and would go back
        // several times.
        if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) input.back();
    } else if (key == SDLK_BACKSPACE) {
        input.type({Typing::Kind::backspace});
    } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        input.type({Typing::Kind::enter});
    } else if (key == SDLK_v && (event.key.keysym.mod & KMOD_CTRL) != 0 && input.wantsTyping()) {
        input.type({.text = clipboardText()});
    }
}

void SdlInput::onWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: _director.input().setAppState(AppState::background); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: _director.input().setAppState(AppState::foreground); break;
        // The release may go to another window after this, so touches in progress are called off.
        case SDL_WINDOWEVENT_FOCUS_LOST: _director.input().cancelTouches(); break;
        default: break;
    }
}

void SdlInput::press(Vec2 location, int finger) {
    // Points on the bars map outside the visible area. With a picture 800 pixels wide that starts
    // at x 100, pixel 50 gives (50 - 100) / 800 = -0.0625, so no touch begins.
    const bool onBars = !Rect::of(_director.visibleSize()).contains(location);
    if (!onBars) _director.input().touchDown(location, finger);
}

Vec2 SdlInput::fromFractions(Vec2 fractions) const {
    PixelSize surface;
    SDL_GL_GetDrawableSize(&_window, &surface.width, &surface.height);
    const Rect shown = letterbox(_director.visibleSize(), surface);
    const Vec2 pixel{fractions.x * static_cast<float>(surface.width),
                     (1 - fractions.y) * static_cast<float>(surface.height)};
    return _director.visibleSize().at({(pixel.x - shown.x) / shown.width, (pixel.y - shown.y) / shown.height});
}

Vec2 SdlInput::fromWindow(int x, int y) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(&_window, &width, &height);
    const auto fraction = [](int cell, int count) {
        // Half a cell is added to aim at its centre: x 100 in a window 400 wide gives 100.5 / 400
        // = 0.25125.
        return (static_cast<float>(cell) + 0.5F) / static_cast<float>(count);
    };
    return fromFractions({fraction(x, width), fraction(y, height)});
}

}  // namespace engine
