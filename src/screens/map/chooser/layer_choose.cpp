/*
 * Lists the pages from last to first over a button as large as the layer, so that taps beside the
 * rows arrive too. Rows and button both end in closeLayer, which slides the layer out and changes
 * the map only after that.
 */
#include "screens/map/chooser/layer_choose.h"

#include "engine/runtime/director.h"
#include "screens/map/chooser/item_cell.h"
#include "screens/map/map_scene.h"
#include "ui/kit.h"
#include "ui/lists/scroll_layer.h"

namespace screens {

using namespace ui;

LayerChoose::LayerChoose() {
    auto& outside = add<SimpleButton>();
    outside.setContentSize(contentSize());
    placeAt(outside, {}).setTouchEndCallBack([this] { closeLayer(); });

    std::vector<std::unique_ptr<engine::Node>> rows;
    for (int page = MapChangeModel::getMaxMap(); page >= 1; --page) {
        auto row = std::make_unique<ItemCell>(page);
        // A locked row hands on an empty choice and so closes the layer without moving the map.
        row->setTouchEndCallBack([this, choice = row->getItemId()] { closeLayer(choice); });
        rows.push_back(std::move(row));
    }
    _tableView = &add<ScrollLayer>(std::move(rows));
    if (const auto* map = dynamic_cast<MapScene*>(services().director.runningScene())) {
        _tableView->locate(1 - map->getMapIndex(), true);
    }
}

bool LayerChoose::onKeyBackClicked() {
    closeLayer();
    return true;
}

void LayerChoose::onEnter() {
    BaseLayer::onEnter();
    _enableClose = true;
    run(actionModel::getSideInAction());
}

void LayerChoose::closeLayer(std::optional<int> page) {
    // The drag is tested first, so it doesn't use up the flag. The exchange lets one close through
    // and refuses further taps during the slide.
    if (_tableView->hasMoved() || !std::exchange(_enableClose, false)) return;
    run(actionModel::getSideOutAction([this, page] {
        CustomManager& hub = services().customManager;
        if (page) hub.refreshMap(page);
        removeFromParent();
        hub.decLayerGray();
    }));
}

}  // namespace screens
