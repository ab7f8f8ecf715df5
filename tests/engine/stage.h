/*
 * Gives a test a running director with an empty scene, files of its own and a trace of what its
 * callbacks did. A test writes files, acts through scene and input, calls tick to let time pass,
 * then reads trace and problems. StageTest offers this as a fixture, while a test that needs a
 * renderer or other fonts builds a Stage itself.
 */
#pragma once

#include <gmock/gmock.h>

#include <fstream>

#include "engine/events/input.h"
#include "engine/graphics/image.h"
#include "engine/runtime/diagnostics.h"
#include "engine/runtime/director.h"
#include "engine/runtime/file_source.h"
#include "engine/text/fonts.h"
#include "platform/files/temporary_folder.h"
#include "res/fonts.h"
#include "support/log_capture.h"
#include "support/paths.h"

namespace engine {

inline std::ostream& operator<<(std::ostream& out, Vec2 point) {
    return out << '(' << point.x << ", " << point.y << ')';
}

// Coordinates may differ by rounding, so a distance below 0.01 counts as equal.
MATCHER_P2(IsNear, x, y, "") {
    return distance(arg, {static_cast<float>(x), static_cast<float>(y)}) < 0.01F;
}

/// Files that a test writes, over the built resources.
class TestFiles : public FileSource {
public:
    std::optional<std::string> locate(std::string_view name) const override {
        // The test's own folder is asked first, so a written file hides a built one of the same
        // name.
        const std::optional<std::string> own = FolderSource(_folder.path()).locate(name);
        return own ? own : FolderSource(support::binaryDir() / "res").locate(name);
    }

    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // when write returns.
    void write(const std::string& name, std::string_view content) const { std::ofstream(path(name)) << content; }
    void write(const std::string& name, const Image& image) const { ASSERT_TRUE(image.savePng(path(name))); }
    std::string path(const std::string& name) const { return _folder.path() + name; }

private:
    platform::TemporaryFolder _folder;
};

/// A director with an empty scene on stage, and a trace for callbacks to write in.
struct Stage {
    static constexpr Size kScreen{200, 300};

    explicit Stage(Renderer* renderer = nullptr) : director({files, kScreen, renderer}) {
        director.fonts().setFallbacks(
            {std::string(res::font::japanese), std::string(res::font::wide), std::string(res::font::symbols)});
        director.tick();
    }

    std::function<void()> noting(std::string word) {
        // The callback holds this Stage by pointer and must not be called after it is gone.
        return [this, word] { note(word); };
    }
    void note(const std::string& word) { trace += (trace.empty() ? "" : " ") + word; }
    std::string takeTrace() { return std::exchange(trace, {}); }
    void tick(int count = 1) {
        while (count-- > 0) director.tick();
    }
    const std::vector<std::string>& problems() const { return director.diagnostics().problems(); }

    // The order of the members matters: director is built from files, and scene and input refer
    // into director, so each must come after what it uses.
    support::LogCapture log;
    std::string trace;
    TestFiles files;
    Director director;
    Scene& scene = director.replaceScene();
    Input& input = director.input();
};

struct StageTest : testing::Test, Stage {};

}  // namespace engine
