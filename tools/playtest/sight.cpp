/*
 * Answers questions about what is on the screen by searching the live node tree and testing
 * classes at run time; nothing is remembered between calls. A popup is known either by its class
 * or by its place beside and above the dimmer, while the board is read from the running level's
 * scene. The nodes and the board that are returned belong to the scene, so a caller that lets the
 * game run on has to check that they are still there.
 */
#include "playtest/sight.h"

#include <fmt/format.h>

#include "boardview/level/game_scene.h"
#include "core/type_name.h"
#include "desktop/stand_in_box.h"
#include "engine/runtime/director.h"
#include "engine/widgets/text_box.h"
#include "ui/controls/node_button.h"
#include "ui/controls/simple_button.h"
#include "ui/hub/roles.h"
#include "ui/popup/layer_grey.h"
#include "ui/popup/pop_layer.h"
#include "ui/services.h"
#include "ui/tips/layer_send_info.h"

namespace playtest {
namespace {

using engine::Node;

template <class... Kinds>
bool isAnyOf(const Node& node) {
    // The pointer form of the cast gives null for a node of another class instead of throwing. A
    // subclass of a listed kind matches too.
    return (dynamic_cast<const Kinds*>(&node) || ...);
}

}  // namespace

bool isPopupOver(const Node& node, const Node& dimmer) {
    // Z-orders can only be compared among siblings, hence the test of the parents. A node with the
    // dimmer's own z-order is not over it.
    return node.parent() == dimmer.parent() && node.zOrder() > dimmer.zOrder() &&
           !isAnyOf<ui::ScoreStrip, ui::LayerSendInfo>(node);
}

Node* frontPopup(const harness::Harness& game) {
    const Node* dimmer = game.game().ui().customManager.getLayerGray();
    return game.find<Node>([dimmer](const Node& node) {
        // Without a dimmer only the class test is left.
        const bool liesOnDimmer = dimmer && isPopupOver(node, *dimmer);
        return liesOnDimmer || isAnyOf<ui::PopLayer, desktop::StandInBox>(node);
    });
}

const board::GameModel* boardInView() {
    // A level's board is built some frames after its scene, once the scene's pictures are on the card.
    const boardview::GameScene* scene = boardview::runningLevel();
    return scene && scene->getLogicLayer() ? scene->getGameModel() : nullptr;
}

std::vector<Node*> controlsIn(Node& root) {
    const engine::Size size = engine::director().visibleSize();
    const engine::Rect screen{0, 0, size.width, size.height};
    return harness::findAll<Node>(root, [screen](const Node& node) {
        // The middle decides, not the whole box, so a button that is partly off the screen still
        // counts if a tap on its centre would land.
        return isAnyOf<ui::NodeButton, ui::SimpleButton, engine::TextBox>(node) && node.isShown() &&
               screen.contains(node.worldBox().center());
    });
}

std::string describeScreen(const harness::Harness& game) {
    std::vector<std::string> layers;
    // Only the scene's direct children are listed, so a layer with z-order 3 ends in "@3" and its
    // contents show up only through the texts.
    for (const Node* layer : game.scene().children()) {
        layers.push_back(fmt::format("{}@{}", classOf(*layer), layer->zOrder()));
    }
    return fmt::format("{} holds {}, and reads: {}", classOf(game.scene()), fmt::join(layers, " "),
                       fmt::join(game.shownTexts(), " | "));
}

std::string classOf(const Node& node) {
    return core::className(typeid(node));
}

}  // namespace playtest
