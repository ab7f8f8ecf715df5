/*
 * Runs an Xvfb server in a temporary folder, reads its screen from a file there and drives its
 * mouse through xdotool. The constructor waits for the display number, which every later mouse
 * command needs. The folder is also the channel back from the server: number, errors and screen
 * dump are all read from it.
 */
#include "app/virtual_desktop.h"

#include <fmt/core.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/shell.h"

namespace app {
namespace {

constexpr std::chrono::milliseconds kPollGap{100};
constexpr int kStartUpSeconds = 120;
constexpr std::size_t kBytesPerPixel = 4;

}  // namespace

bool eventually(const std::function<bool()>& done, int seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done()) {
        // The deadline is checked after `done`, so a condition that already holds succeeds even
        // with zero seconds, and one last try follows the final pause.
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(kPollGap);
    }
    return true;
}

// The server picks a free display number, and writes it out when it is ready.
VirtualDesktop::VirtualDesktop(engine::PixelSize size)
    : _size(size),
      _server(_folder.path(), fmt::format("Xvfb -displayfd 1 -nolisten tcp -noreset -fbdir . -screen 0 {}x{}x24 "
                                          ">number 2>errors",
                                          size.width, size.height)) {
    // The newline marks the number as complete, so "1" is not taken for the start of "12".
    // Watching the process as well ends the wait early when the server dies.
    eventually([this] { return read("number").ends_with('\n') || !_server.isRunning(); }, kStartUpSeconds);
    if (!read("number").ends_with('\n')) throw std::runtime_error("Xvfb did not start: " + read("errors"));
    _display = fmt::format(":{}", std::stoi(read("number")));
}

engine::Image VirtualDesktop::look() const {
    engine::Image image = engine::Image::filled(_size, engine::kBlack);
    const std::string dump = read("Xvfb_screen0");
    // The dump ends with the pixels, each as blue, green, red and a spare byte.
    std::size_t at = dump.size() - image.pixels.size() * kBytesPerPixel;
    // Captures `at` by reference, so moving it on by four makes the same offsets read the next
    // pixel.
    const auto byte = [&](std::size_t offset) { return static_cast<std::uint8_t>(dump.at(at + offset)); };
    for (engine::Color& pixel : image.pixels) {
        pixel = {byte(2), byte(1), byte(0)};
        at += kBytesPerPixel;
    }
    return image;
}

void VirtualDesktop::click(engine::Vec2 place) const {
    useMouse(fmt::format("mousemove {:.0f} {:.0f} click 1", place.x, place.y));
}

void VirtualDesktop::drag(engine::Vec2 from, engine::Vec2 to) const {
    useMouse(fmt::format("mousemove {:.0f} {:.0f} mousedown 1 mousemove {:.0f} {:.0f} mouseup 1", from.x, from.y, to.x,
                         to.y));
}

std::string VirtualDesktop::read(const std::string& name) const {
    std::ostringstream content;
    // A file that does not exist yet reads as empty text, which lets the constructor poll before
    // the server has written anything. The name is appended directly, so the folder's path has to
    // end in a separator.
    content << std::ifstream(_folder.path() + name, std::ios::binary).rdbuf();
    return content.str();
}

void VirtualDesktop::useMouse(const std::string& steps) const {
    const auto result = support::runShell(_folder.path(), fmt::format("DISPLAY={} xdotool {}", _display, steps));
    if (result.exitCode != 0) throw std::runtime_error("xdotool failed: " + result.output);
}

}  // namespace app
