/*
 * Turns the text of a group file into rigs whose indexes the drawing code can use unchecked.
 * Reading runs from the outside in: the pictures come first, then for each rig its parts, its draw
 * order and its movements, since the later pieces are checked against the counts of the earlier
 * ones. The readers in the unnamed namespace throw a `Fault` at the first bad index, unknown word
 * or bad key list, and `parseAnimationFile` turns it into an error that names the animation. One
 * such fault rejects the whole file.
 */
#include "engine/animation/animation_file.h"

#include <stdexcept>
#include <utility>

#include "engine/actions/ease.h"
#include "engine/runtime/file_source.h"

namespace engine {
namespace {

using core::JsonReader;
using Property = Track::Property;

// Each shapes the way from the key before to the key that names it. With "step" the old value
// holds until the new key's time: from 10 at 0 s to 20 at 1 s, it is still 10 at 0.9 s and becomes
// 20 at 1 s.
constexpr std::pair<std::string_view, float (*)(float)> kEases[] = {
    {"linear", [](float t) { return t; }},
    {"smooth", curve::sineInOut},
    {"in", [](float t) { return curve::powerIn(t, 2); }},
    {"out", [](float t) { return 1 - curve::powerIn(1 - t, 2); }},
    {"backIn", curve::backIn},
    {"backOut", curve::backOut},
    {"elastic", curve::elasticOut},
    {"bounce", curve::bounceOut},
    {"step", [](float) { return 0.F; }},
};

constexpr std::pair<std::string_view, Property> kProperties[] = {
    {"move", Property::move},       {"scale", Property::scale},  {"rotate", Property::rotate},
    {"opacity", Property::opacity}, {"colour", Property::color}, {"picture", Property::picture},
};

/// Leaves the reading at its first fault; it never gets past `parseAnimationFile`.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Returns a copy of the value paired with `word`. An unknown word is a fault rather than a
// default, so a misspelt ease or property doesn't pass unnoticed.
auto lookUp(const auto& table, const std::string& word) {
    for (const auto& [name, value] : table) {
        if (name == word) return value;
    }
    throw Fault("\"" + word + "\" is not known");
}

/// An index from `lowest` up to, but not including, `count`.
int readIndex(const JsonReader& number, int lowest, std::size_t count) {
    const auto index = number.integer();
    // `count` is cast to int because a comparison with the unsigned type would turn -1 into a huge
    // number and refuse it. With `lowest` -1 and a count of 0, -1 is the one index that passes.
    if (!index || *index < lowest || *index >= static_cast<int>(count)) throw Fault("an index is out of range");
    return *index;
}

// The part is not yet in `data.parts`, so the size there is its own index and the parent has to
// come before it. The third part, for example, may name -1, 0 or 1. This rules out cycles and lets
// `Pose::draw` work out parents first in a single pass.
AnimationPart readPart(const JsonReader& json, const AnimationData& data) {
    AnimationPart part{
        .parent = readIndex(json["parent"], kNoPart, data.parts.size()),
        .pivot = readVec2(json["pivot"]),
        .rest = {readVec2(json["at"]), readVec2(json["scale"], 1), readFloat(json["rotate"]), readTint(json["colour"]),
                 readIndex(json["picture"], kNoPicture, data.pictures->size())},
        .blend = json["additive"].booleanOr(false) ? Blend::additive : Blend::normal};
    // `readTint` fills just the three colour channels; the alpha has its own entry in the file.
    part.rest.tint.a = readFloat(json["opacity"], 1);
    return part;
}

// A key is a list of time, ease and up to three numbers; a property that needs fewer ignores the
// rest.
Track readTrack(const JsonReader& json, const AnimationData& data) {
    Track track{.part = static_cast<std::size_t>(readIndex(json["part"], 0, data.parts.size())),
                .property = lookUp(kProperties, json["property"].textOr()),
                .phase = readFloat(json["phase"])};
    for (const JsonReader& key : json["keys"].items(kMostResourceEntries)) {
        Track::Value value{readFloat(key.at(2)), readFloat(key.at(3)), readFloat(key.at(4))};
        // A picture is an index and has to be checked as one, so the plain number read above is
        // replaced. -1 is allowed and hides the part from that key on.
        if (track.property == Property::picture) {
            value[0] = static_cast<float>(readIndex(key.at(2), kNoPicture, data.pictures->size()));
        }
        track.keys.push_back({readFloat(key.at(0)), lookUp(kEases, key.at(1).textOr()), value});
    }
    // `Pose` finds its keys by binary search and reads one without asking whether there is any, so
    // it depends on both conditions. Keys with equal times pass.
    if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Track::Key::time)) {
        throw Fault("a track's keys are missing or out of order");
    }
    return track;
}

Movement readMovement(const JsonReader& json, const AnimationData& data) {
    Movement movement{json["name"].textOr(), std::max(readFloat(json["length"]), 0.F), json["loop"].booleanOr(false)};
    for (const JsonReader& track : json["tracks"].items(kMostResourceEntries))
        movement.tracks.push_back(readTrack(track, data));
    for (const JsonReader& event : json["events"].items(kMostResourceEntries)) {
        // An event later than the end would never be due, as the movement completes or starts over
        // first. It is moved to the end instead: at 3 s in a movement of 2 s, it fires at 2 s.
        movement.events.push_back({std::min(readFloat(event["time"]), movement.length), event["name"].textOr()});
    }
    // `Playhead` takes events by a rising index, so they must be in order. The stable sort keeps
    // events of the same time in the order of the file.
    std::ranges::stable_sort(movement.events, {}, &FrameEvent::time);
    return movement;
}

// Needs `data.pictures` to be set already. The order of the loops matters: the draw order and the
// tracks are checked against the finished list of parts.
void readRig(const JsonReader& json, AnimationData& data) {
    const Vec2 size = readVec2(json["size"]);
    data.size = {size.x, size.y};
    for (const JsonReader& part : json["parts"].items(kMostResourceEntries)) data.parts.push_back(readPart(part, data));
    for (const JsonReader& index : json["order"].items(kMostResourceEntries)) {
        data.drawOrder.push_back(static_cast<std::size_t>(readIndex(index, 0, data.parts.size())));
    }
    for (const JsonReader& movement : json["movements"].items(kMostResourceEntries))
        data.movements.push_back(readMovement(movement, data));
}

}  // namespace

core::Result<std::vector<AnimationData>> parseAnimationFile(std::string_view text, Pictures& pictures) {
    const JsonReader json = JsonReader::parse(text);
    if (!json["animations"].isObject()) return core::Error{"it holds no animations"};
    auto frames = readPlacedFrames(json["pictures"], pictures);
    if (!frames) return frames.error();
    // The rigs of the file share this one list, so a picture index means the same in each of them.
    const auto shared = std::make_shared<const std::vector<PlacedFrame>>(std::move(*frames));

    std::vector<AnimationData> animations;
    for (const auto& [name, rig] : json["animations"].members(kMostResourceEntries)) {
        try {
            // The rig is filled in place. The reference stays valid because nothing is added to
            // `animations` until `readRig` is done.
            readRig(rig, animations.emplace_back(AnimationData{.name = name, .pictures = shared}));
        } catch (const Fault& fault) {
            return core::Error{"in \"" + name + "\" " + fault.what()};
        }
    }
    return animations;
}

}  // namespace engine
