/*
 * Takes pictures by adding a node to one scene, hiding its siblings and copying what the director
 * draws. The three public methods share that path: `select` turns patterns into names, a node is
 * added for each name, and `shoot` and `caption` fill an exhibit. Nodes are not removed
 * afterwards, so each shot has to set visibility anew.
 */
#include "preview/studio.h"

#include "assets/support/error.h"
#include "assets/support/words.h"
#include "engine/animation/animation.h"
#include "engine/animation/animation_data.h"
#include "engine/graphics/pictures.h"
#include "engine/particles/particle_system.h"
#include "engine/runtime/file_source.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "res/fonts.h"

namespace preview {
namespace {

using namespace engine;

constexpr Size kStage{2400, 2400};
constexpr float kCaptionSize = 14;

// For a looping movement `walk` of 2 seconds in `hero` this gives "hero / walk  2 s loop",
// followed by each event as "  [step at 0.5]".
std::string describe(const std::string& animation, const Movement& movement) {
    std::string text =
        fmt::format("{} / {}  {} s{}", animation, movement.name, movement.length, movement.loops ? " loop" : "");
    for (const FrameEvent& event : movement.events) text += fmt::format("  [{} at {}]", event.name, event.time);
    return text;
}

}  // namespace

Studio::Studio(const std::string& resources, int frameCount)
    : _files(resources),
      _director({.files = _files, .visibleSize = kStage}),
      _scene(_director.replaceScene()),
      _index(core::JsonReader::parse(_files.read("resources.json").value_or(""))),
      _frameCount(frameCount) {
    // Checked at once, so that a wrong folder is reported by its name before any pattern is looked
    // up.
    if (!_director.pictures().loadIndex()) assets::fail("{} holds no built resources", resources);
    _director.tick();
}

std::vector<Exhibit> Studio::shootPictures(const Names& patterns) {
    std::vector<Exhibit> exhibits;
    for (const std::string& name : select("images", patterns)) {
        auto& sprite = _scene.add<Sprite>(name);
        exhibits.push_back({{shoot(sprite)}, caption(fmt::format("{} {}x{}", name, sprite.width(), sprite.height()))});
    }
    return exhibits;
}

std::vector<Exhibit> Studio::shootAnimations(const Names& patterns) {
    std::vector<Exhibit> exhibits;
    for (const std::string& name : select("animations", patterns)) {
        auto& animation = _scene.add<Animation>(name);
        // Without movements there is nothing to play, so the exhibit is a single still under the
        // plain name.
        if (animation.data().movements.empty()) exhibits.push_back({{shoot(animation)}, caption(name)});
        for (const Movement& movement : animation.data().movements) {
            // The reference holds while the strip is filled, because nothing else is added to
            // `exhibits` until the next movement.
            Exhibit& strip = exhibits.emplace_back(Exhibit{{}, caption(describe(name, movement))});
            // The end of a loop looks like its start, so it is left out. With 10 frames over 2
            // seconds a loop is shot at 0, 0.2 and so on to 1.8, while another movement has 9
            // steps and ends at exactly 2.
            const int steps = movement.loops ? _frameCount : _frameCount - 1;
            animation.play(movement.name);
            // A movement without tracks would give the same frame again and again, so one is
            // enough.
            for (int i = 0; i < (movement.tracks.empty() ? 1 : _frameCount); ++i) {
                animation.seek(movement.length * static_cast<float>(i) / static_cast<float>(steps));
                strip.frames.push_back(shoot(animation));
            }
        }
    }
    return exhibits;
}

std::vector<Exhibit> Studio::shootParticles(const Names& patterns) {
    std::vector<Exhibit> exhibits;
    for (const std::string& name : select("particles", patterns)) {
        const auto definition = ParticleDefinition::load(name);
        // A negative duration has no end to measure, so one middle life takes its place: a life of
        // 1.5 gives 3 seconds, and with a duration of 2 it gives 3.5.
        const float length =
            definition->life.middle + (definition->duration < 0 ? definition->life.middle : definition->duration);
        auto& system = _scene.add<ParticleSystem>(definition);
        // Needed here although `shoot` does the same, because the first advance comes before the
        // first shot.
        system.setPosition(kStage.center());
        Exhibit& strip = exhibits.emplace_back(Exhibit{{}, caption(fmt::format("{}  {} s", name, length))});
        for (int i = 0; i < _frameCount; ++i) {
            // One part more than there are frames, so that the last shot falls before the end: 10
            // frames of 2.2 seconds are taken from 0.2 to 2.
            _director.advance(length / static_cast<float>(_frameCount + 1));
            strip.frames.push_back(shoot(system));
        }
    }
    return exhibits;
}

// Names come in the order of the patterns. One that matches two patterns is listed twice, but a
// match by both name and area within one pattern counts once.
Names Studio::select(const std::string& section, const Names& patterns) const {
    const auto entries = _index[section].members(engine::kMostResourceEntries);
    Names names;
    for (const std::string& pattern : patterns) {
        const std::size_t before = names.size();
        for (const auto& [name, entry] : entries) {
            if (assets::matches(pattern, name) || entry["area"].text() == pattern) names.push_back(name);
        }
        // Compares with the count before this pattern, so a match of an earlier pattern does not
        // hide a mistyped one.
        if (names.size() == before) assets::fail("nothing among the {} matches '{}'", section, pattern);
    }
    return names;
}

Snapshot Studio::shoot(Node& node) {
    node.setPosition(kStage.center());
    // Shows the node again as well, which matters for a strip: its caption was shot in between and
    // has hidden the animation.
    for (Node* child : _scene.children()) child->setVisible(child == &node);
    return Snapshot::of(_director.draw());
}

Snapshot Studio::caption(const std::string& text) {
    const TextStyle style{.font = std::string(res::font::japanese), .size = kCaptionSize, .outline = {kBlack, 1}};
    return shoot(_scene.add<Label>(text, style));
}

}  // namespace preview
