/*
 * Lets the player pick a team and then opens the contest. Taps change only `_team` and the place
 * of the mark; the choice reaches the player's record in CloseFunc, so it can be altered freely
 * until OK.
 */
#include "screens/events/contest/layer_compete.h"

#include "player/events/vs_info.h"
#include "player/services.h"
#include "res/contest.h"
#include "screens/events/contest/team_look.h"
#include "screens/social/widgets/parts.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace ui;
using player::Team;

constexpr engine::Size kPanelSize{570, 720};
constexpr engine::Size kCardSize{232, 390};
constexpr engine::Size kOutlineSize{248, 404};

// Card and mark share this place, so the outline surrounds its card by 8 at the sides and 7 above
// and below.
engine::Vec2 cardPlace(Team team) {
    return {lookOf(team).side * 128, 6};
}

}  // namespace

LayerCompete::LayerCompete() {
    Panel& panel = addPanel(kPanelSize, text(res::text::VS_select), {.closeButton = false});
    addText(panel, {0, 254}, text(res::text::VS_select_team), kBody.sized(25).within({480, 76}));
    createTeam(panel, Team::cat);
    createTeam(panel, Team::dog);
    _mark = &addFrame(panel, {}, res::VS_OUTLINE, kOutlineSize);
    addPicture(*_mark, {0, 6 - kOutlineSize.height / 2}, res::TICK, 64);
    addPicture(panel, {0, 140}, res::VS_VERSUS, 108);
    addButton(panel, {0, -274}, {.text = text(res::text::ok), .size = kLargeButton}, [this] { closeLayer(); });
    // A random first choice replaces `none`, so OK has a team to record even when no card was
    // tapped.
    setChoosedTick(services().random.between(1, 2) == 2 ? Team::cat : Team::dog);
}

void LayerCompete::createTeam(engine::Node& panel, Team team) {
    auto& card = addCard(panel, cardPlace(team), kCardSize);
    addPicture(card, {0, 58}, lookOf(team).card);
    addText(card, {0, -120}, text(lookOf(team).description), kBody.sized(21).within({204, 92}));
    makeTappable(card, [this, team] {
        // Once closing has begun a tap must not change the team that is about to be stored.
        if (isCloseEnable()) setChoosedTick(team);
    });
}

void LayerCompete::setChoosedTick(Team team) {
    _team = team;
    placeAt(*_mark, cardPlace(team));
}

void LayerCompete::CloseFunc() {
    // The team is stored before the icon is updated and the contest is added, so both come after
    // the choice is in the record.
    services().player.userData.getVSInfo().setTeamType(_team);
    PopLayer::CloseFunc();
    services().customManager.updateMainFrameIcon();
    services().customManager.addLayerVSCompete();
}

}  // namespace screens
