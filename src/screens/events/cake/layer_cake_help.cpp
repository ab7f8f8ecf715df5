/*
 * Builds the help popup in one go: a caption, an inset with a prize card for each of three cakes,
 * the numbered rules and an OK button. The rewards come from `CakeInfo::getCakeConfig`, so the
 * cards follow the config, and nothing is refreshed after construction.
 */
#include "screens/events/cake/layer_cake_help.h"

#include "res/cake.h"
#include "res/ui.h"
#include "screens/events/cake/cake_look.h"
#include "screens/events/common/rules.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace ui;
using player::CakeInfo;
using player::CakeType;

constexpr engine::Size kPanelSize{560, 890};
constexpr engine::Vec2 kCaptionPlace{0, 352};
constexpr engine::Size kPrizesSize{490, 372};
constexpr engine::Vec2 kPrizesPlace{0, 144};
constexpr engine::Size kCardSize{466, 112};
constexpr float kCardPitch = 120;
constexpr float kCakeSide = 100;
constexpr engine::Size kRulesSize{490, 272};
constexpr engine::Vec2 kRulesPlace{0, -186};
constexpr engine::Vec2 kOkPlace{0, -370};

// The tray is added before the cake, so the cake is drawn on top of it.
void addPrizeRow(engine::Node& inset, float y, CakeType type) {
    auto& card = addCard(inset, {0, y}, kCardSize);
    addPicture(card, {-176, -34}, res::CAKE_TRAY, 112);
    addPicture(card, {-176, 4}, getCake(type, true), kCakeSide);
    addRewardRow(card, {56, 2}, CakeInfo::getCakeConfig(type).rewards, 320, 78);
}

}  // namespace

LayerCakeHelp::LayerCakeHelp() {
    Panel& panel = addPanel(kPanelSize, text(res::text::help), {.closeButton = false});
    addText(panel, kCaptionPlace, text(res::text::cake_prizes), kHeading.sized(25).fitting(460));
    auto& prizes = addInset(panel, kPrizesPlace, kPrizesSize);
    // The cards stand at y = 120, 0 and -120, around the inset's centre. At this pitch, cards 112
    // high leave 8 between them; a fourth at -240 would fall outside the inset, which ends at
    // -186.
    float y = kCardPitch;
    for (const CakeType type : {CakeType::chocolate, CakeType::carrot, CakeType::candy}) {
        addPrizeRow(prizes, y, type);
        y -= kCardPitch;
    }
    addRulesBox(
        panel, kRulesPlace, kRulesSize,
        numberedRules({res::text::cake_rule1, res::text::cake_rule2, res::text::cake_rule3, res::text::cake_rule4}));
    addButton(panel, kOkPlace, {.text = text(res::text::ok)}, [this] { closeLayer(); });
}

}  // namespace screens
