#pragma once

#include "boardview/pieces/base_node.h"

namespace engine {
class Label;
}

namespace boardview {

/// What the animals and the colour bomb share: they idle, hint, answer a finger and pop.
class BaseAnimalNode : public BaseNode {
public:
    using BaseNode::BaseNode;

    void playTishi() override;
    void playNormal() override;
    void setPressed(bool pressed) override;
    /// Sits a little lower in its swamp.
    void playStruggleAni() override;
    void playEliminationAnimation() override;

protected:
    /// Shows a form, with the loops that it plays at rest and as a hint.
    void showForm(Obs form, std::string_view idle = "daiji", std::string_view hint = "tishi");
    void playLoop();

private:
    std::string_view _idle;
    std::string_view _hint;
    bool _isTishi = false;
};

/// One of the six animals, in the form that its special kind, hat, balloon, deer or swamp gives it.
class AnimalNode : public BaseAnimalNode {
public:
    AnimalNode(const board::Piece& piece, const BoardLayers& layers);

    /// Takes the form that the piece has now.
    void refreshNode(const board::Piece& piece);
    void setLabelCount(int count);
    void playHatOff();
    void beDeer(const board::Piece& piece);
    void playDeerJump();
    void playStruggleAni() override;
    void playEliminationAnimation() override;

private:
    void showCostume();
    void addBalloonLabel();

    board::Piece _piece;
    bool _isStruggling = false;
    Handle<engine::Label> _label5;
};

/// The colour bomb.
class TurkeyNode : public BaseAnimalNode {
public:
    TurkeyNode(const board::Piece& piece, const BoardLayers& layers);

protected:
    void playSingleEffect() override;
};

}  // namespace boardview
