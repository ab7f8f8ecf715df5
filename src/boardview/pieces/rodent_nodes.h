#pragma once

#include "boardview/pieces/base_node.h"

namespace boardview {

/// Plays its hits one after another, and goes only after the last.
class HamsterNode : public BaseNode {
public:
    HamsterNode(const board::Piece& piece, const BoardLayers& layers);

    void playHit(int count) override;
    void playEliminationAnimation() override;
    void playHideAnimation();
    void playShowAnimation();

private:
    void showForm();
    void playCount();
    void finishStep();

    int _count;
    /// The count whose form is on show, which catches up with `_count` step by step.
    int _shownCount;
    bool _isStepping = false;
};

/// A new hit cuts the one before short.
class RatNode : public BaseNode {
public:
    RatNode(const board::Piece& piece, const BoardLayers& layers);

    void playHit(int count) override;
    void playEliminationAnimation() override;
    /// Take-off, jump and landing.
    void jumpTo(Vec2 destination);

private:
    void showForm(int count);
    /// Plays a movement and then idles in the form of the hits that are left by then.
    void playAndIdle(std::string_view movement);

    int _count;
};

}  // namespace boardview
