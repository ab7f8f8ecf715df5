/*
 * Turns each animation source into one JSON file in which parts and pictures go by number instead
 * of name. The reader makes rigs of the text, numberParts puts parents before children, and the
 * toJson overloads replace the names. All rigs of a file share one picture list, filled while they
 * are read, so its numbers hold across the file.
 */
#include "assets/motion/animation_builder.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "assets/motion/rig_reader.h"
#include "assets/source/line_reader.h"
#include "assets/source/source_tree.h"
#include "assets/support/error.h"

namespace assets {
namespace {

using nlohmann::json;

/// Each part's index in the file, where parents come before their children.
using PartNumbers = std::map<std::string, int>;

// Goes over the parts until a pass adds nothing. With a hand listed before its parent arm, the
// first pass skips the hand and gives the arm 0, the second gives the hand 1, and the third ends
// the loop.
PartNumbers numberParts(const Rig& rig) {
    PartNumbers numbers;
    for (bool progress = true; progress;) {
        progress = false;
        for (const Rig::Part& part : rig.parts) {
            if (!part.parent.empty() && !numbers.contains(part.parent)) continue;
            // Nothing is inserted for a part that already has a number, so a pass without news
            // reports no progress.
            progress |= numbers.try_emplace(part.name, static_cast<int>(numbers.size())).second;
        }
    }
    for (const Rig::Part& part : rig.parts) {
        if (!numbers.contains(part.name)) fail("the parent '{}' is missing, or part of a circle", part.parent);
    }
    return numbers;
}

json toJson(const Rig::Part& part, const PartNumbers& numbers, PictureList& pictures) {
    return {{"parent", part.parent.empty() ? -1 : numbers.at(part.parent)},
            {"picture", pictures.numberOf(part.picture)},
            {"at", {part.at.x, part.at.y}},
            {"pivot", {part.pivot.x, part.pivot.y}},
            {"scale", {part.scale.x, part.scale.y}},
            {"rotate", part.rotate},
            {"opacity", part.opacity},
            {"colour", {part.colour.red, part.colour.green, part.colour.blue}},
            {"additive", part.additive}};
}

// A flat list of time, ease and values: a smooth move to 10, 20 at 0.5 becomes [0.5, "smooth", 10,
// 20]. A picture key has no numbers, so its picture takes the third place.
json toJson(const Rig::Key& key, PictureList& pictures) {
    json fields{key.time, key.ease};
    for (const double number : key.numbers) fields.push_back(number);
    if (!key.picture.empty()) fields.push_back(pictures.numberOf(key.picture));
    return fields;
}

json toJson(const Rig::Movement& movement, const PartNumbers& numbers, PictureList& pictures) {
    json tracks = json::array();
    for (const auto& [target, track] : movement.tracks) {
        json keys = json::array();
        for (const Rig::Key& key : track.keys) keys.push_back(toJson(key, pictures));
        tracks.push_back(
            {{"part", numbers.at(target.first)}, {"property", target.second}, {"phase", track.phase}, {"keys", keys}});
    }
    json events = json::array();
    for (const auto& [time, name] : movement.events) events.push_back({{"time", time}, {"name", name}});
    return {{"name", movement.name},
            {"length", movement.length},
            {"loop", movement.loop},
            {"tracks", tracks},
            {"events", events}};
}

json toJson(Rig rig, PictureList& pictures) {
    const PartNumbers numbers = numberParts(rig);
    json parts = json::array(), order = json::array(), movements = json::array();
    // Sorting decides the "order" list and leaves the numbers alone, as they are looked up by
    // name; parts of equal z keep the source's order.
    std::ranges::stable_sort(rig.parts, {}, &Rig::Part::z);
    for (const Rig::Part& part : rig.parts) {
        // Filled out of sequence: the array grows with nulls, and as the numbers run from 0
        // without gaps, none remain.
        parts[static_cast<std::size_t>(numbers.at(part.name))] = toJson(part, numbers, pictures);
        order.push_back(numbers.at(part.name));
    }
    for (const Rig::Movement& movement : rig.movements) movements.push_back(toJson(movement, numbers, pictures));
    return {{"size", {rig.size.x, rig.size.y}}, {"parts", parts}, {"order", order}, {"movements", movements}};
}

}  // namespace

void buildAnimations(Build& build, const PictureIndex& pictures) {
    for (const SourceFile& source : listSources(build.sources, ".anim")) {
        const std::string file = fmt::format("animations/{}.json", source.path.stem().string());
        PictureList used(pictures);
        json animations = json::object();
        for (const Rig& rig : readRigs(readLines(source.path), used)) {
            within(rig.where, [&] {
                build.names.declare({NameKind::animation, source.area, rig.name, rig.where, rig.name});
                animations[rig.name] = toJson(rig, used);
            });
            build.output.list("animations", rig.name, file);
        }
        build.output.write(file, json{{"pictures", used.toJson()}, {"animations", animations}}.dump());
    }
}

}  // namespace assets
