/*
 * Puts together the part of a page that is only looked at. The design for the page number supplies
 * the pictures and places, while z-orders, not the order of the calls, separate waves, land and
 * animals. Clouds and waves run endless movements that return to their start, with random values
 * so that they do not move in step.
 */
#include "screens/map/page/scenery.h"

#include "engine/animation/animation.h"
#include "res/map.h"
#include "screens/map/page/map_design.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace engine::act;
using engine::Vec2;

constexpr float kAnimalScale = 0.75F;
constexpr float kFrameSeconds = 1 / 60.F;
constexpr Vec2 kBoatPlace{500, 859};
constexpr float kLandingRise = 102;
constexpr float kCloudReach = 15;
constexpr float kCloudSpeed = 10;

/// The waves stand in a staggered grid that reaches as far past the page as a drag can show.
constexpr Vec2 kWavePitch{290, 200};
constexpr Vec2 kWaveMargin{720, 1400};
constexpr float kWaveScatter = 60;
constexpr float kWaveSway = 16;
constexpr float kWaveOpacity = 110;

void addQuarters(engine::Node& page, const MapDesign& design) {
    using namespace engine::anchor;
    // In the order of `MapDesign::quarters`. Each quarter is pinned by its inner corner to the
    // page's centre, (576, 852), so the four meet there whatever their sizes.
    constexpr std::array kInnerCorners{kBottomRight, kBottomLeft, kTopRight, kTopLeft};
    for (std::size_t i = 0; i < kInnerCorners.size(); ++i) {
        auto& quarter = page.addAt<engine::Sprite>(pageZ::kLand, design.quarters[i]);
        quarter.setAnchor(kInnerCorners[i]);
        quarter.setPosition(kPageSize.center());
    }
}

/// The first page is reached by boat. The others of its design have an islet for their entrance door.
void addLanding(engine::Node& page, int pageId) {
    // Asks for the page, not the design: page 9 shows the same island as page 1 but gets the
    // islet.
    if (pageId == 1) {
        auto& boat = page.addAt<engine::Animation>(pageZ::kAnimals, res::anim::boat);
        boat.setPosition(kBoatPlace);
        boat.play(0);
    } else {
        auto& islet = page.addAt<engine::Sprite>(pageZ::kLand, res::M1_1_1);
        islet.setAnchor(engine::anchor::kTopLeft);
        islet.setPosition(0, kPageSize.center().y + kLandingRise);
    }
}

void addAnimal(engine::Node& page, const MapAnimal& animal) {
    auto& figure = page.addAt<engine::Animation>(pageZ::kAnimals, animal.animation);
    figure.setPosition(animal.position);
    // A negative horizontal scale flips the figure without changing its size.
    figure.setScale(animal.isMirrored ? -kAnimalScale : kAnimalScale, kAnimalScale);
    figure.play(0);
    // Follows `play`, to move the running animation ahead: 20 frames are a third of a second.
    figure.seek(static_cast<float>(animal.headStartFrames) * kFrameSeconds);
}

void addCloud(engine::Node& page, Vec2 position, int z) {
    auto& cloud = page.addAt<engine::Sprite>(z, res::CLOUD);
    cloud.setPosition(position);
    // The sign decides which way the cloud sets out, an even chance for each.
    const float reach = ui::services().random.real(0, 1) < 0.5F ? kCloudReach : -kCloudReach;
    const auto drift = [](float dx) { return moveBy(std::abs(dx) / kCloudSpeed, {dx, 0}); };
    // Out by 15, back by 30 and out by 15 again ends where it began. The duration follows the
    // distance, so the speed stays at 10: the legs take 1.5, 3 and 1.5 seconds.
    cloud.run(forever(sequence(drift(reach), drift(-2 * reach), drift(reach))));
}

void addWave(engine::Node& page, Vec2 position) {
    core::Random& random = ui::services().random;
    auto& wave = page.addAt<engine::Sprite>(pageZ::kWaves, res::MAP_WAVE);
    wave.setPosition(position + Vec2{random.real(-1, 1), random.real(-1, 1)} * kWaveScatter);
    wave.setScale(random.real(0.6F, 1));
    wave.setOpacity(kWaveOpacity);
    // The duration is drawn once for each wave and serves both directions, so a wave keeps its own
    // rhythm.
    const auto sway = [seconds = random.real(1.6F, 3.2F)](float dx) { return easeSineInOut(moveBy(seconds, {dx, 0})); };
    wave.run(forever(sequence(sway(kWaveSway), sway(-kWaveSway))));
}

void addWaves(engine::Node& page) {
    // (1152 + 1440) / 290 is cut to 8 and (1704 + 2800) / 200 to 22. Both loops include their last
    // index, which makes 9 waves in each of 23 rows.
    const int columns = static_cast<int>((kPageSize.width + 2 * kWaveMargin.x) / kWavePitch.x);
    const int rows = static_cast<int>((kPageSize.height + 2 * kWaveMargin.y) / kWavePitch.y);
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            // Odd rows are set off by half a pitch, 145, which gives the stagger.
            const float across = static_cast<float>(column) + (row % 2 == 0 ? 0 : 0.5F);
            addWave(page, Vec2{across * kWavePitch.x, static_cast<float>(row) * kWavePitch.y} - kWaveMargin);
        }
    }
}

}  // namespace

void addScenery(engine::Node& page, int pageId) {
    const MapDesign& design = designOf(pageId);
    addWaves(page);
    addQuarters(page, design);
    // True for pages 1, 9, 17 and so on. A design that names no animals or clouds has empty spans,
    // so the loops below add nothing.
    if (design.number == 1) addLanding(page, pageId);
    for (const MapAnimal& animal : design.animals) addAnimal(page, animal);
    for (const Vec2 position : design.clouds) addCloud(page, position, design.cloudZ);
}

}  // namespace screens
