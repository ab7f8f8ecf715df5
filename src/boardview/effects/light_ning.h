#pragma once

#include "boardview/view/board_layers.h"

namespace boardview {

/// The bolt that grows from a colour bomb to a piece that it takes, and then the ring around that piece.
/// It follows both, and stays as it is when either has gone. Its own space is that of the animation layer.
class LightNing : public Node {
public:
    LightNing(Node& bomb, Node& piece, const BoardLayers& layers);

protected:
    void update(float seconds) override;

private:
    Handle<Node> _bomb;
    Handle<Node> _piece;
    const BoardLayers& _layers;
    Animation& _strip;
    Animation& _ring;
    float _ampleRate = 0;
};

}  // namespace boardview
