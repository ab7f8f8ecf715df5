// What the player sees and does.

#include <cmath>

#include "engine/events/input.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "frame/services.h"
#include "harness/harness.h"

namespace harness {
namespace {

/// How long a finger stays down in a tap.
constexpr int kPressFrames = 3;

}  // namespace

engine::Node* Harness::findTag(frame::LayerTag tag) const {
    return harness::findTag(root(), static_cast<int>(tag));
}

engine::Label* Harness::findLabel(std::string_view text) const {
    return harness::findLabel(root(), text);
}

// Looks up the key in the game's current language first, so the same key finds the label whatever
// the language is.
engine::Label* Harness::findText(std::string_view key) const {
    return findLabel(frame().localization.getLocalizedString(key));
}

engine::Sprite* Harness::findPicture(std::string_view picture) const {
    return harness::findPicture(root(), picture);
}

std::vector<std::string> Harness::shownTexts() const {
    return harness::shownTexts(root());
}

// Takes four frames: three with the finger down and one after it is lifted, in which the game can
// react.
void Harness::tap(engine::Vec2 place) {
    input().touchDown(place);
    step(kPressFrames);
    input().touchUp(place);
    step();
}

// The place is worked out once, before the press; a node that moves meanwhile is not followed.
void Harness::tap(const engine::Node& node) {
    tap(node.worldBox().center());
}

void Harness::tapText(std::string_view key) {
    const engine::Label* label = findText(key);
    if (!label) fail("no label in view has the text ", key);
    tap(*label);
}

void Harness::tapPicture(std::string_view picture) {
    const engine::Sprite* sprite = findPicture(picture);
    if (!sprite) fail("no sprite in view shows ", picture);
    tap(*sprite);
}

void Harness::drag(engine::Vec2 from, engine::Vec2 to, double seconds) {
    // At least one frame, so that a drag of 0 seconds still moves. The default 0.2 s gives 12
    // frames.
    const long frames = std::max(1L, std::lround(seconds * core::kTicksPerSecond));
    input().touchDown(from);
    for (long frame = 1; frame <= frames; ++frame) {
        // The frame runs before each move, so the game has seen the finger down before it moves.
        // The last fraction is 12/12, which lands on `to`, and the finger lifts there with no
        // frame in between.
        step();
        input().touchMove(engine::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    input().touchUp(to);
    step();
}

void Harness::type(std::string_view text) {
    input().type({.text = std::string(text)});
    step();
}

void Harness::back() {
    input().back();
    step();
}

void Harness::enterBackground() {
    input().setAppState(engine::AppState::background);
    step();
}

void Harness::enterForeground() {
    input().setAppState(engine::AppState::foreground);
    step();
}

// The time passes in one jump, with no frame run in the background; the single frame comes after
// the return.
void Harness::stayAway(core::Seconds time) {
    input().setAppState(engine::AppState::background);
    clock().advance(static_cast<double>(time));
    enterForeground();
}

}  // namespace harness
