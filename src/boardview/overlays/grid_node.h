#pragma once

#include <memory>

#include "board/grid/overlays.h"
#include "boardview/view/board_layers.h"

namespace boardview {

/// Shows one overlay of a cell. The node lies under the pieces; what must lie over them hangs in its upper part,
/// which is a sibling that moves, hides and ends with it.
class GridNode : public Node {
public:
    GridNode(board::Cell cell, const BoardLayers& layers);

    /// Each of these acts on both parts.
    void playCommonAction(const Action& action);
    void setNewPosition(Vec2 position);
    void setGridOpacity(float opacity);
    void setGridVisible(bool visible);
    void remove();

protected:
    Node& upperPart();
    const BoardLayers& layers() const { return _layers; }
    /// A new child of `part` that plays the first movement of `id`.
    static Animation& addArmature(Node& part, Obs id);

private:
    const BoardLayers& _layers;
    Handle<Node> _upperPart;
};

inline constexpr Obs kOverlayKinds[] = {Obs::bubble,    Obs::water,          Obs::pool, Obs::octopus,
                                        Obs::spidernet, Obs::spidernetwhite, Obs::swamp};

/// Adds the node of one kind of overlay to the object layer, as `overlays` has it. Null if they have none of that
/// kind; a pool or an octopus counts only in its anchor cell.
GridNode* getGridNodeByType(Obs kind, board::Cell cell, const board::Overlays& overlays, const BoardLayers& layers);

}  // namespace boardview
