/*
 * Runs a real SDL window without showing it, and the frame pacer without any window. Events are
 * pushed into the SDL queue and reach the stage when runFrame is called, whose result says whether
 * to go on. The pacer tests pass in their own times, so they do not wait.
 */
#include "engine/host/window.h"

#include <SDL.h>

#include "engine/graphics/renderer.h"
#include "engine/host/frame_pacer.h"
#include "engine/stage.h"

namespace engine {
namespace {

void push(SDL_Event event) {
    SDL_PushEvent(&event);
}

void click(int x, int y) {
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        push({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
    }
}

TEST(Window, LetterboxesTheScreenAndTranslatesInput) {
    // A screen of 200 by 300 fits this window at a scale of 2 and covers 400 by 600, which leaves
    // bars of 100 on the left and right.
    const std::unique_ptr<Window> window = *Window::open({.size = PixelSize{600, 600}, .offscreen = true});
    Stage stage(&window->renderer());
    std::vector<Vec2> touches;
    const auto touched = [&](const Touch& touch) { return touches.push_back(touch.location), Claim::ignore; };
    stage.scene.keep(events().onTouch(stage.scene, {.began = touched}));
    stage.scene.keep(events().onBack(stage.noting("back")));
    // The layer is three times too large, so white would run into the bars if drawing were not
    // held to the screen.
    stage.scene.add<ColorLayer>(kWhite).setScale(3);

    const Image image = stage.director.screenshot();
    EXPECT_EQ(image.at(99, 0), kBlack);
    EXPECT_EQ(image.at(100, 0), kWhite);

    click(50, 300);
    click(200, 100);
    push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
    EXPECT_TRUE(window->runFrame(stage.director));
    // The click at x = 50 fell in a bar and is not heard. The other is taken at the middle of its
    // pixel: (200.5 - 100)/2 = 50.25 across, and 300 - 100.5/2 = 249.75 up.
    EXPECT_THAT(touches, testing::ElementsAre(IsNear(50.25, 249.75)));
    // Pressing Escape does nothing yet; going back happens on release.
    EXPECT_EQ(stage.trace, "");

    const std::int64_t ticks = stage.director.tickCount();
    push({.key = {.type = SDL_KEYUP, .keysym = {.sym = SDLK_ESCAPE}}});
    push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    EXPECT_TRUE(window->runFrame(stage.director));
    EXPECT_EQ(stage.trace, "back");
    // A minimized window still handles its events, but the game stands still.
    EXPECT_EQ(stage.director.tickCount(), ticks);

    push({.type = SDL_QUIT});
    EXPECT_FALSE(window->runFrame(stage.director));
}

TEST(Window, SaysSoWhenThereIsNoDisplay) {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
    const auto window = Window::open({});
    ASSERT_FALSE(window);
    EXPECT_THAT(window.error().message, testing::HasSubstr("no display"));
}

TEST(FramePacer, KeepsSixtyTicksASecondOnAnyDisplay) {
    for (const double refreshRate : {24, 60, 75, 144}) {
        FramePacer pacer;
        int ticks = 0;
        // Moves on to the next refresh of the display. The extra 0.001 keeps a product just below
        // a whole number from giving the same refresh again.
        for (double now = 0; now < 10; now = std::floor(now * refreshRate + 1.001) / refreshRate) {
            now += pacer.timeToWait(now);
            ticks += pacer.takeTicks(now);
        }
        EXPECT_NEAR(ticks, 600, 3) << refreshRate;
    }
}

TEST(FramePacer, DoesNotMakeUpForALongStall) {
    FramePacer pacer;
    pacer.takeTicks(0);
    EXPECT_EQ(pacer.takeTicks(30), FramePacer::kMostTicksPerFrame);
    // The rest of the 30 seconds is forgotten, so one tick's time later just one tick is due.
    EXPECT_EQ(pacer.takeTicks(30 + kTickSeconds), 1);
}

}  // namespace
}  // namespace engine
