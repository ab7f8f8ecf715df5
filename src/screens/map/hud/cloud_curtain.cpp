/*
 * Draws two banks of cloud together over the screen and apart again. One number, _closure, gives
 * both their places and whether they show; moveTo eases it to 0 or 1. The tap gate goes off before
 * the closing starts, and on again after the opening, just before the callback.
 */
#include "screens/map/hud/cloud_curtain.h"

#include "res/map.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace engine::act;

constexpr float kSeconds = 0.5F;
/// The share of a bank's height that reaches past the middle of the screen, so that no gap shows between the puffs.
constexpr float kOverlap = 0.17F;

}  // namespace

CloudCurtain::CloudCurtain()
    : _cloudDown(add<engine::Sprite>(res::CURTAIN_LOWER)), _cloudUp(add<engine::Sprite>(res::CURTAIN_UPPER)) {
    // Each bank must span the width, and cover half the height with the 83 percent that does not
    // overlap. For a picture of 800x500 on 720x1280 that is max(0.9, 640 / 415) = 1.54.
    const float scale = std::max(width() / _cloudUp.width(), height() / 2 / (_cloudUp.height() * (1 - kOverlap)));
    _cloudUp.setAnchor(engine::anchor::kBottom);
    _cloudDown.setAnchor(engine::anchor::kTop);
    _cloudUp.setScale(scale);
    _cloudDown.setScale(scale);
    setClosure(0);
}

void CloudCurtain::close(ui::Callback done) {
    ui::services().gates.touchEnabled = false;
    moveTo(1, std::move(done));
}

void CloudCurtain::open(ui::Callback done) {
    moveTo(0, [done = std::move(done)] {
        ui::services().gates.touchEnabled = true;
        done();
    });
}

void CloudCurtain::onExit() {
    ui::services().gates.touchEnabled = true;
}

void CloudCurtain::setClosure(float closure) {
    _closure = closure;
    setVisible(closure > 0);
    // With that bank, about 771 high, the edge goes from 640, the top of the screen, to -131, past
    // the middle.
    const float gap = engine::mix(height() / 2, -kOverlap * _cloudUp.boundingBox().height, closure);
    ui::placeAt(_cloudUp, {0, gap});
    ui::placeAt(_cloudDown, {0, -gap});
}

void CloudCurtain::moveTo(float closure, ui::Callback done) {
    stopAllActions();
    // Starting from the present closure lets a movement turn round midway without a jump, though
    // it still takes the full half second.
    const auto apply = [this, from = _closure, closure](float t) { setClosure(engine::mix(from, closure, t)); };
    run(sequence(easeSineInOut(tween(kSeconds, apply)), call(std::move(done))));
}

}  // namespace screens
