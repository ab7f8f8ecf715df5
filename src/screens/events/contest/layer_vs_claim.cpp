/*
 * Hands over the contest's reward. The constructor shows the stored team's cheering picture and
 * the rewards for the given outcome, and the button leads through closeLayer to CloseFunc, where
 * the claim is made.
 */
#include "screens/events/contest/layer_vs_claim.h"

#include "player/events/vs_info.h"
#include "player/services.h"
#include "res/contest.h"
#include "res/events.h"
#include "screens/events/contest/team_look.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace ui;

constexpr engine::Size kPanelSize{560, 680};
constexpr engine::Size kRewardsSize{490, 130};
constexpr engine::Vec2 kAnimalPlace{0, 150};

}  // namespace

LayerVsClaim::LayerVsClaim(bool isVictory) {
    Panel& panel = addPanel(kPanelSize, text(res::text::REWARD), {.closeButton = false});
    addGlow(panel, kAnimalPlace, 300);
    addPicture(panel, kAnimalPlace, lookOf(services().player.userData.getVSInfo().getTeamType()).cheer);
    // The same flag decides this line and the rewards below, so the two agree.
    if (isVictory) addText(panel, {0, -8}, text(res::text::VS_won), kHeading.sized(32).fitting(kRewardsSize.width));
    addRewardRow(addInset(panel, {0, -112}, kRewardsSize), {0, 4}, player::VsInfo::getRewardConfig(isVictory),
                 kRewardsSize.width - 30);
    addButton(panel, {0, -246}, {.text = text(res::text::Claim), .size = kLargeButton}, [this] { closeLayer(); });
}

void LayerVsClaim::CloseFunc() {
    // The claim comes before the popup closes, and popPack last, so what follows in the time line
    // finds the result settled.
    services().player.userData.getVSInfo().claimTotal();
    PopLayer::CloseFunc();
    services().player.timeLineModel.popPack();
}

}  // namespace screens
