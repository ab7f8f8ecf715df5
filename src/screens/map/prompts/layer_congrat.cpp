/*
 * Builds the cheering picture with its stars invisible, then starts two actions on the layer: one
 * lets it grow from nothing, the other keeps calling `twinkle`. Each call picks one star at random
 * and lets it flash once.
 */
#include "screens/map/prompts/layer_congrat.h"

#include <array>

#include "res/meta.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace engine::act;
using namespace ui;

constexpr engine::Vec2 kDuckPlace{0, 50};
constexpr engine::Vec2 kBannerPlace{0, -110};
constexpr std::array<engine::Vec2, 10> kStarPlaces{{{-220, 170},
                                                    {-130, 240},
                                                    {10, 270},
                                                    {140, 230},
                                                    {230, 150},
                                                    {-200, 20},
                                                    {210, 10},
                                                    {-170, -200},
                                                    {20, -220},
                                                    {180, -190}}};
// Fifteen picks a second, counted in frames of a sixtieth.
constexpr float kTwinkleGap = 4.F / 60;

}  // namespace

LayerCongrat::LayerCongrat() {
    setTag(frame::LayerTag::layerCongrat);
    addGlow(*this, kDuckPlace, 620);
    addPicture(*this, kDuckPlace, res::CONGRAT_DUCK);
    engine::Node& banner = addFrame(*this, kBannerPlace, res::RIBBON_RED, {540, 92});
    addText(banner, {0, 9}, text(res::text::congrat_banner), kOutlined.sized(38).fitting(420));
    for (const engine::Vec2 place : kStarPlaces) {
        _stars.push_back(&addPicture(*this, place, res::STARYELLOW, 44));
        // The stars start hidden, as `twinkle` begins with a fade in and ends with a fade out.
        _stars.back()->setOpacity(0);
    }
    setScale(0);
    run(scaleTo(0.2F, 1));
    run(forever(after(kTwinkleGap, [this] { twinkle(); })));
}

void LayerCongrat::twinkle() {
    engine::Node& star = *services().random.pick(_stars);
    // A star that is still twinkling is passed over. One twinkle takes 0.8 seconds, the time of
    // twelve picks, so several stars can be lit at once.
    if (star.actionCount() == 0) star.run(sequence(fadeIn(0.3F), delay(0.2F), fadeOut(0.3F)));
}

}  // namespace screens
