/*
 * Builds the game's resources in one pass, in steps that read the sources, write to a shared
 * output and declare the names that the game can use. The Build object carries the sources, cache,
 * output and names from step to step. Pictures come before animations and particles, which look
 * them up in the index, and the name headers come last, when the names have all been declared.
 */
#include "assets/builder.h"

#include <array>
#include <nlohmann/json.hpp>

#include "assets/motion/animation_builder.h"
#include "assets/motion/particle_builder.h"
#include "assets/picture/fonts.h"
#include "assets/picture/picture_builder.h"
#include "assets/sound/sound_builder.h"
#include "assets/source/source_tree.h"
#include "assets/support/error.h"

namespace assets {
namespace {

using nlohmann::json;

// Fonts come from installed files and not from a source folder, so their area is added by hand at
// the end.
constexpr const char* kFontArea = "fonts";

struct CopiedFolder {
    const char* from;
    const char* to;
};

constexpr std::array kCopiedFolders{CopiedFolder{"levels", "levels"}, CopiedFolder{"shaders", "shaders"},
                                    CopiedFolder{"files", ""}};

void copyFolders(Build& build) {
    for (const auto& [from, to] : kCopiedFolders) {
        const Path folder = build.sources / from;
        for (const Path& file : listFiles(folder)) {
            build.output.write((to / file.lexically_relative(folder)).string(), readFile(file));
        }
    }
}

void copyFonts(Build& build) {
    for (const FontFile& font : kFontFiles) {
        const std::string file = "images/font/" + Path(font.installed).filename().string();
        build.output.write(file, readFile(font.installed));
        build.names.declare({NameKind::font, kFontArea, std::string(font.role), "", file});
    }
}

json completeText(const json& given) {
    // A missing "cn" or "jp" text is stored as an empty string; a missing "en" text stops the
    // build.
    json text{{"en", given.value("en", "")}, {"cn", given.value("cn", "")}, {"jp", given.value("jp", "")}};
    if (text["en"] == "") fail("the English text is missing");
    for (const auto& item : given.items()) {
        // The object just built doubles as the list of known languages, so a mistyped key is an
        // error and not silently dropped.
        if (!text.contains(item.key())) fail("unknown language '{}'", item.key());
    }
    return text;
}

void buildTexts(Build& build) {
    json all = json::object();
    for (const SourceFile& source : listSources(build.sources, "texts.json")) {
        const std::string where = source.path.string();
        const json texts = within(where, [&] { return json::parse(readFile(source.path)); });
        for (const auto& item : texts.items()) {
            within(fmt::format("{}: {}", where, item.key()), [&] {
                build.names.declare({NameKind::text, source.area, item.key(), where, item.key()});
                all[item.key()] = completeText(item.value());
            });
        }
    }
    build.output.write("texts.json", all.dump());
}

}  // namespace

void buildAssets(const BuildPaths& paths) {
    Build build{paths.sources.lexically_normal(), paths.emojiFile, Cache(paths.cache), OutputFolder(paths.resources)};
    buildTexts(build);
    const PictureIndex pictures = buildPictures(build);
    buildAnimations(build, pictures);
    buildParticles(build, pictures);
    buildSounds(build);
    copyFonts(build);
    copyFolders(build);
    build.output.finish();

    Words areas = listAreas(build.sources);
    areas.emplace_back(kFontArea);
    build.names.writeHeaders(paths.headers, areas);
}

}  // namespace assets
