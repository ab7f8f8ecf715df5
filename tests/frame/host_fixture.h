#pragma once

#include <gmock/gmock.h>

#include "frame/host.h"
#include "platform/files/temporary_folder.h"
#include "platform/http/scripted_http.h"
#include "support/log_capture.h"

namespace frame {

/// A device with an empty data folder, an empty package and scripted servers.
struct HostFixture : testing::Test {
    void writePackageFile(const std::string& name, std::string_view content) {
        ASSERT_TRUE(host.files.writeFile(host.packageFolder + name, content));
    }
    /// Answers requests until no new ones come.
    void settle() {
        while (!http.isIdle()) http.pump();
    }

    support::LogCapture log;
    platform::TemporaryFolder folder;
    platform::ScriptedHttp http;
    core::ManualClock clock;
    Host host{
        .config = {.gameHost = "http://game.test"},
        .packageFolder = folder.path() + "package/",
        .files = platform::FileUtil(folder.path() + "data/"),
        .http = http,
        .clock = clock,
        .random = core::Random(1),
        .frameSize = {614, 1024},
    };
};

}  // namespace frame
