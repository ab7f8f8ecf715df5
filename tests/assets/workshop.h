#pragma once

#include <gmock/gmock.h>

#include "assets/builder.h"
#include "assets/support/error.h"
#include "platform/files/temporary_folder.h"

namespace assets {

/// A source folder with the one area "farm", and the folders that a build of it fills.
struct Workshop {
    /// A pair of 2-point squares: `$tint` on the left and blue on the right.
    static constexpr std::string_view kShapes = R"svg(<svg viewBox="0 0 4 2" data-tint="#f00">
        <g id="pair"><rect width="2" height="2" fill="$tint"/><rect id="right" x="2" width="2" height="2" fill="#00f"/></g>
    </svg>)svg";

    Workshop() { write("shapes.svg", kShapes); }

    void write(const std::string& file, std::string_view text) const { writeFile(paths.sources / "farm" / file, text); }
    void build() const { buildAssets(paths); }

    /// The message that the build fails with, or nothing.
    std::string fault() const {
        try {
            build();
        } catch (const Error& error) {
            return error.what();
        }
        return "";
    }

    platform::TemporaryFolder folder;
    Path root = folder.path();
    BuildPaths paths{root / "assets", root / "res", root / "headers", root / "cache", root / "icons.json"};
};

}  // namespace assets
