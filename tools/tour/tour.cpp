/*
 * Gathers the stops of all areas, filters them by words and turns each into a PNG. itinerary
 * collects and names them; photograph builds a fresh game per stop, runs its visit and saves the
 * screen.
 */
#include "tour/tour.h"

#include <algorithm>

#include "engine/runtime/director.h"
#include "engine/scene/layer.h"

namespace tour {
namespace {

constexpr engine::Color kBackdrop = engine::Color::hex(0x8fcf6a);

void append(Stops& all, const std::string& area, Stops stops) {
    for (Stop& stop : stops) {
        stop.name = area + "/" + stop.name;
        all.push_back(std::move(stop));
    }
}

}  // namespace

// Replaces the running scene, so call it before opening any layer.
void showBackdrop(harness::Harness& game) {
    game.director().replaceScene().add<engine::ColorLayer>(kBackdrop);
    game.step();
}

Stops itinerary(const std::vector<std::string>& words) {
    Stops all;
// For an area called map this appends mapStops() under the prefix "map/".
#define AREA(name) append(all, #name, name##Stops());
#include "areas.inc"
#undef AREA
    std::erase_if(all, [&words](const Stop& stop) {
        const auto isInName = [&stop](const std::string& word) { return stop.name.find(word) != std::string::npos; };
        // One matching word is enough: "gate" keeps both map/gate and map/gate-opening.
        return !words.empty() && std::ranges::none_of(words, isInName);
    });
    return all;
}

core::Result<> photograph(const Stop& stop, harness::Options options, const std::filesystem::path& folder) try {
    const std::filesystem::path file = folder / (stop.name + ".png");
    // Stop names contain a slash, so each area needs its own subfolder.
    std::filesystem::create_directories(file.parent_path());
    options.render = true;
    // Must precede the Harness, which is built from these options.
    if (stop.setUp) stop.setUp(options);
    harness::Harness game(std::move(options));
    stop.visit(game);
    game.saveScreenshot(file);
    return {};
} catch (const std::exception& error) {
    return core::Error{error.what()};
}

}  // namespace tour
