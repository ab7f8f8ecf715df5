/*
 * Turns a command line into one PNG: the first argument picks a member function of Studio, the
 * names go to it, and the exhibits that come back are laid out and saved. The studio has to live
 * until the sheet is made, because the snapshots only point at their textures. A standard
 * exception, a failed save included, ends as one line on stderr and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <filesystem>
#include <map>

#include "assets/support/colour.h"
#include "assets/support/error.h"
#include "preview/studio.h"

namespace {

engine::Color toColor(const std::string& text) {
    const auto colour = assets::Colour::parse(text);
    const auto byte = [](double channel) { return static_cast<std::uint8_t>(channel * engine::kOpaque); };
    return {byte(colour.red), byte(colour.green), byte(colour.blue)};
}

}  // namespace

int main(int argc, char** argv) try {
    using preview::Studio;
    // The keys are also the words that the parser accepts, so `kinds.at(kind)` below finds an
    // entry whenever parsing has succeeded.
    const std::map<std::string, decltype(&Studio::shootPictures)> kinds{{"pictures", &Studio::shootPictures},
                                                                        {"animation", &Studio::shootAnimations},
                                                                        {"particles", &Studio::shootParticles}};
    std::string kind;
    preview::Names names;
    std::string output = "preview.png";
    std::string background = "#5b8f9a";
    // Resolves the link to the running program and goes up two levels: /opt/tool/bin/preview gives
    // /opt/tool/res, whatever the working directory is.
    std::string resources = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "res";
    float zoom = 2;
    int frames = 10;

    CLI::App app("Draws built pictures, animations or particle effects on one PNG.", "zentrik-preview");
    app.failure_message([](const CLI::App*, const CLI::Error& error) { return fmt::format("{}\n", error.what()); });
    app.option_defaults()->always_capture_default();
    app.add_option("kind", kind)->required()->check(CLI::IsMember(kinds));
    app.add_option("names", names, "Names, shell patterns, or areas of pictures")->required();
    app.add_option("-o,--out", output, "The PNG to write");
    app.add_option("--zoom", zoom, "Pixels a point")->check(CLI::Range(0.1, 8.0));
    // At least 2, since a movement that does not loop is divided into one step fewer than it has
    // frames.
    app.add_option("--frames", frames, "Frames of each movement or effect")->check(CLI::Range(2, 40));
    app.add_option("--background", background, "A colour");
    app.add_option("--resources", resources, "The folder of built resources");
    CLI11_PARSE(app, argc, argv);

    Studio studio(resources, frames);
    const auto exhibits = (studio.*kinds.at(kind))(names);
    if (!makeContactSheet(exhibits, zoom, toColor(background)).savePng(output)) assets::fail("cannot write {}", output);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "zentrik-preview: {}\n", error.what());
    return 1;
}
