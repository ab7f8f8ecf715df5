/*
 * Looks for states in which a player would be stuck or the board broken, and throws a `Failure`
 * that says which. `checkRecovers` lets the game run until `findAilment` finds nothing, as input
 * may be off for a while in normal play. `checkBoard` does not wait: a broken invariant fails at
 * once.
 */
#include "monkey/health.h"

#include <fmt/core.h>

#include "board/game_model.h"
#include "boardview/level/game_scene.h"
#include "engine/events/events.h"
#include "engine/scene/layer.h"
#include "playtest/sight.h"
#include "screens/level/guide/layer_guide.h"
#include "ui/popup/layer_grey.h"
#include "ui/popup/pop_layer.h"
#include "ui/services.h"

namespace monkey {
namespace {

using engine::Node;

/// Input is rightly off while a won level spends its spare moves.
constexpr double kRecoverySeconds = 120;

// A dimmer needs a layer over it. With a dimmer, one popup may lie over it and a second is a
// fault; without one, a single popup is already a fault.
std::optional<std::string_view> findDimmerFault(const Node& scene) {
    const Node* dimmer = ui::services().customManager.getLayerGray();
    const std::vector<Node*> layers = scene.children();
    const auto isOver = [dimmer](const Node* layer) { return playtest::isPopupOver(*layer, *dimmer); };
    if (dimmer && std::ranges::none_of(layers, isOver)) return "a stuck dimmer";
    const auto isUndimmedPopup = [&](const Node* layer) {
        return dynamic_cast<const ui::PopLayer*>(layer) && (!dimmer || isOver(layer));
    };
    if (std::ranges::count_if(layers, isUndimmedPopup) > (dimmer ? 1 : 0)) return "a popup without its dimmer";
    return std::nullopt;
}

std::optional<std::string_view> findAilment(const harness::Harness& game) {
    const ui::ButtonGates& gates = ui::services().gates;
    // With no popup in front, the cast of a null pointer gives null, which counts as no tutorial.
    const bool isInTutorial = dynamic_cast<screens::LayerGuide*>(playtest::frontPopup(game)) != nullptr;
    if (!engine::events().isEnabled()) return "dead input: events are switched off";
    // The tutorial is exempt, as the gate may be closed while it is in front.
    if (!gates.staticCommonControlOpen && !isInTutorial) return "dead input: a button counts as pressed";
    if (!gates.touchEnabled) return "dead input: the map's tap gate is closed";
    return findDimmerFault(game.scene());
}

}  // namespace

void checkRecovers(harness::Harness& game) {
    if (game.runUntil([&game] { return !findAilment(game); }, kRecoverySeconds)) return;
    throw harness::Failure(fmt::format("{}; {}", *findAilment(game), playtest::describeScreen(game)));
}

void checkBoard() {
    const board::GameModel* level = boardview::runningModel();
    // With no level running there is nothing to check.
    if (const auto breach = level ? level->findBrokenInvariant() : std::nullopt) {
        throw harness::Failure(fmt::format("level {}: {}", level->getLevel(), *breach));
    }
}

}  // namespace monkey
