/*
 * Lists the entries of kBoosterTexts in a scrolling panel whose look follows the level's
 * difficulty. The list asks for the count and has each card filled by index, so the table alone
 * decides what is shown and in which order.
 */
#include "screens/level/offers/layer_choose_boost.h"

#include "screens/level/offers/booster_texts.h"
#include "screens/level/start/booster_slot.h"
#include "ui/kit.h"
#include "ui/kit/list.h"
#include "ui/kit/sparkle.h"

namespace screens {
namespace {

using namespace ui;

constexpr engine::Size kPanelSize{540, 658};
/// Cuts the last row, which shows that the list scrolls.
constexpr engine::Size kWindowSize{472, 476};
// Four rows take 536 of height against a window of 476, so the last one is cut by about 60.
constexpr float kRowHeight = 134;
// The bubble is 104 wide around -162 and so ends at -110, which leaves 14 before the text.
constexpr float kTextX = -96;

void fillRow(engine::Node& card, const BoosterTexts& texts, Skin skin) {
    auto& bubble = addPicture(card, {-162, 2}, skin == Skin::hard ? res::BLUEBACK_DIFFI : res::BLUEBACK, 104);
    addPicture(bubble, {0, 1}, boosterPicture(texts.booster), 70);
    addSparkle(bubble);
    addText(card, {kTextX, 36}, text(texts.name), headingOf(skin).sized(26).left().fitting(300));
    addText(card, {kTextX, -16}, text(texts.description), kBody.sized(22).left().within({306, 68}));
}

}  // namespace

LayerChooseBoost::LayerChooseBoost(bool isDifficult) {
    setTag(frame::LayerTag::layerChooseBoost);
    const Skin skin = skinOf(isDifficult);
    Panel& panel = addPanel(kPanelSize, text(res::text::help), {.skin = skin});
    addText(panel, {0, 228}, text(res::text::booster_tip), kBody.sized(24).within({440, 64}));
    // The skin is captured by value, so the list can still call this after the constructor has
    // returned.
    const auto fill = [skin](engine::Node& card, int index) {
        fillRow(card, kBoosterTexts.at(static_cast<std::size_t>(index)), skin);
    };
    addList(panel, {0, -48}, kWindowSize, {kRowHeight, [] { return static_cast<int>(kBoosterTexts.size()); }, fill},
            skin);
}

}  // namespace screens
