/*
 * Explains the contest in one popup, with the winner's prize above and the rules below. It reads
 * the rewards from the same place as the claim popup, so the promised prize matches the one shown
 * there.
 */
#include "screens/events/contest/layer_vs_reward.h"

#include "player/events/vs_info.h"
#include "res/contest.h"
#include "screens/events/common/rules.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace ui;

constexpr engine::Size kPanelSize{560, 790};
constexpr engine::Size kPrizeSize{490, 264};
constexpr engine::Size kRulesSize{490, 320};
// From the prize card's centre; glow, box and tip share this height.
constexpr engine::Vec2 kBoxPlace{-160, 58};

}  // namespace

LayerVsReward::LayerVsReward() {
    Panel& panel = addPanel(kPanelSize, text(res::text::help), {.closeButton = false});
    auto& prize = addCard(panel, {0, 196}, kPrizeSize);
    addGlow(prize, kBoxPlace, 160);
    addPicture(prize, kBoxPlace, res::VS_BOX, 110);
    addText(prize, {66, kBoxPlace.y}, text(res::text::VS_WINNER_TIP), kHeading.sized(25).within({310, 104}));
    // `true` asks for the winner's rewards, and the row keeps 18 free on either side of the card.
    addRewardRow(prize, {0, -58}, player::VsInfo::getRewardConfig(true), kPrizeSize.width - 36);
    addRulesBox(panel, {0, -106}, kRulesSize, text(res::text::vs_rule));
    addButton(panel, {0, -316}, {.text = text(res::text::ok)}, [this] { closeLayer(); });
}

}  // namespace screens
