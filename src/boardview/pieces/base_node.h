#pragma once

#include "board/grid/piece.h"
#include "boardview/view/board_layers.h"

namespace boardview {

/// Shows one piece. The node stands where the piece is; its drawing, the content, hangs in a body that bounces.
class BaseNode : public Node {
public:
    BaseNode(const board::Piece& piece, const BoardLayers& layers);

    Obs getType() const { return _type; }

    /// A hit that has left `count`, which may be 0.
    virtual void playHit(int /*count*/) {}
    /// The hint, and the end of it.
    virtual void playTishi() {}
    virtual void playNormal() {}
    /// While a finger rests on the piece.
    virtual void setPressed(bool /*pressed*/) {}
    virtual void playStruggleAni() {}
    /// Moves the drawing about the node, in place of any such motion so far.
    void bounce(const Action& action);
    /// The landing bounce.
    void playJump();
    /// Hides the piece while an effect stands in for it.
    void setCovered(bool covered) { _body.setVisible(!covered); }
    Node& getBody() const { return _body; }

    /// Carries the node somewhere by an action, during which it does not follow its piece.
    void travel(const Action& action);
    /// As travel, over the heads of the other pieces.
    void travelAbove(const Action& action);
    /// Stands where the piece is, unless it travels. A falling piece ends any travel.
    void follow(Vec2 point, bool falling);

    /// The piece is cleared: it bursts, and the node ends.
    virtual void playEliminationAnimation();
    /// Ends the node now, and gives its content back to the pool.
    void recycle();

protected:
    /// Each replaces the content.
    Animation& showArmature(Obs id);
    void showIcon(Obs id);
    /// Only while the content is an animation.
    Animation& armature() const { return *_armature; }
    const BoardLayers& layers() const { return _layers; }
    /// The flash of the clearing.
    virtual void playSingleEffect();
    void recycleAfter(const Action& action);

private:
    void dropContent();

    Obs _type;
    const BoardLayers& _layers;
    Node& _body;
    Animation* _armature = nullptr;
    /// Neighbours flash in different ways.
    bool _flashesOddly;
};

}  // namespace boardview
