/*
 * The fixture writes a small package and then starts the frame's services on it, so that tests can
 * load resources and add nodes to a running scene. The package is written once; launch may be
 * called again to restart on the same host after a change.
 */
#pragma once

#include "frame/host_fixture.h"
#include "frame/services.h"
#include "frame/updater/update_directory.h"

namespace frame {

/// The frame's services on a package of a few pictures and sounds, with an empty scene on stage.
struct ServicesFixture : HostFixture {
    ServicesFixture() {
        writePackageFile("res/resources.json", R"({
            "images": {"CAT": {"sheet": "kit.json"}, "DOG": {"sheet": "kit.json"}, "DOG_JP": {"sheet": "kit.json"},
                       "A": {"file": "a.png"}, "B": {"file": "b.png"}},
            "sheets": {"kit.json": {"texture": "kit.png"}},
            "audios": {"1": {}, "2": {}, "3": {}, "4": {}, "5": {"music": true}}})");
        writePackageFile("res/kit.json", R"({"texture": "kit.png",
            "frames": {"CAT": [0, 0, 2, 2], "DOG": [2, 0, 4, 4], "DOG_JP": [0, 4, 8, 4]}})");
        for (const auto* file : {"res/kit.png", "res/a.png", "res/b.png"}) {
            engine::Image::filled({8, 8}, engine::kWhite).savePng(host.packageFolder + file);
        }
        launch();
    }

    void launch() {
        // The old services go before the search path is reset and new ones are built, so two sets
        // never share the host. References into the old scene are dead after this.
        frame.reset();
        UpdateDirectory(host).resetSearchPath();
        frame.emplace(host);
        frame->director.replaceScene();
        tick();
    }
    void tick() { frame->director.tick(); }
    engine::Scene& scene() { return *frame->director.runningScene(); }

    std::optional<Services> frame;
};

}  // namespace frame
