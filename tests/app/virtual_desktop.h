#pragma once

#include <functional>
#include <string>

#include "engine/geometry/geometry.h"
#include "engine/graphics/image.h"
#include "platform/files/temporary_folder.h"
#include "support/child_process.h"

namespace app {

/// Polls in real time. False when `done` has not come true within that time.
bool eventually(const std::function<bool()>& done, int seconds);

/// An X server of the test's own, with a screen to look at and a mouse. Places are pixels from the top left.
class VirtualDesktop {
public:
    /// Throws if the server does not come up.
    explicit VirtualDesktop(engine::PixelSize size);

    /// The value for DISPLAY.
    const std::string& display() const { return _display; }
    engine::Image look() const;
    void click(engine::Vec2 place) const;
    void drag(engine::Vec2 from, engine::Vec2 to) const;

private:
    std::string read(const std::string& name) const;
    void useMouse(const std::string& steps) const;

    engine::PixelSize _size;
    platform::TemporaryFolder _folder;
    support::ChildProcess _server;
    std::string _display;
};

}  // namespace app
