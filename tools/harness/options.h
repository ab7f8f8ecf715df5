#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/clock.h"
#include "engine/graphics/image.h"
#include "frame/config/app_config.h"
#include "platform/device.h"

namespace frame {
class Services;
struct Host;
}  // namespace frame

namespace harness {

class SharedServer;

struct Options {
    std::uint64_t seed = 1;
    platform::Language language = platform::Language::english;
    /// At this size a point is a pixel.
    engine::PixelSize size{614, 1024};
    /// Draws with the real renderer into memory, for screenshots. Only one game at a time can.
    bool render = false;
    /// With the renderer: whether each step waits for the pictures being decoded aside, so that in virtual time they
    /// take no time and arrive in as many frames on any machine, or lets them take as long as they do, as in a window.
    bool waitsForPictures = true;
    /// The wall clock at the start; otherwise a fixed moment.
    std::optional<core::Seconds> now;

    frame::AppConfig config;
    /// Answers all that the test has not scripted, and lends the game its clock. It must outlive the game.
    SharedServer* sharedServer = nullptr;
    /// The base address of a real server, which answers all that the test has not scripted. Each step then waits for
    /// its answers. Without one, such requests fail.
    std::optional<std::string> server;
    /// With a real server: whether each step waits for its answers. Otherwise they come as in a window, over as many
    /// frames as they take.
    bool waitsForServer = true;
    /// In place of a new temporary folder, and of the package beside the program.
    std::optional<std::string> dataFolder;
    std::optional<std::string> packageFolder;
    /// Whether the game writes its files on a thread of its own, as in a window, or at the end of each step, so that
    /// after a step the disk holds what the step changed.
    bool writesAside = false;
    /// Whether the writes that a frame posts reach the disk only at the end of the step after it, as a slow disk
    /// leaves them: by then the next frame has told the servers what it would.
    bool writesLate = false;
    /// Whether the scripted server's answers are read on a thread of their own, as in a window, or at once, so that
    /// a step that takes an answer also runs its handler.
    bool readsAside = false;

    /// Called before the first launch: the place to put files and preferences.
    std::function<void(frame::Host&)> prepare;
    /// Called in every launch before anything calls the phone side: the place to replace or observe bridge methods.
    std::function<void(frame::Services&)> onStartUp;
    /// Whether an uncaught error or a missing picture, glyph, sound or text throws a Failure from the step it is in.
    bool failOnErrors = true;
};

}  // namespace harness
