/*
 * Draws the animals and the colour bomb and picks the movements they play. AnimalNode turns the
 * state of its piece into a form in refreshNode; showForm then swaps in a new armature, notes the
 * names of its rest and hint loops and starts one of them. The hint flag outlives a change of
 * form, so playLoop finds the right loop again after a one-shot movement. What hangs in the body
 * goes with the old form, so a label or a mark has to be added after showForm.
 */
#include "boardview/pieces/animal_node.h"

#include "boardview/motion/function_model.h"
#include "engine/animation/animation.h"
#include "res/board.h"
#include "ui/controls/my_label.h"

namespace boardview {
namespace {

using board::ArrowType;
using enum core::ObsCollection;

struct AnimalForms {
    // Both line directions share one drawing; only the loops, 4xiao_RL or 4xiao_UD, tell them
    // apart.
    Obs plain, horizontalOrVertical, crossed, struggling, antlered;
    engine::Color balloonText, balloonOutline;
};

/// In the order of the animals' ids. A cat has no antlers to wear.
constexpr AnimalForms kForms[] = {
    {cat1, cat2, cat3, cat5, cat1, {100, 39, 2}, {255, 198, 106}},
    {dog1, dog2, dog3, dog5, deer_dog, {2, 94, 142}, {118, 228, 255}},
    {ox1, ox2, ox3, ox5, deer_ox, {98, 3, 3}, {255, 148, 123}},
    {rabbit1, rabbit2, rabbit3, rabbit5, deer_rabbit, {106, 101, 96}, {255, 255, 255}},
    {duck1, duck2, duck3, duck5, deer_duck, {113, 48, 0}, {255, 243, 161}},
    {pig1, pig2, pig3, pig5, deer_pig, {113, 0, 160}, {247, 156, 255}},
};

constexpr float kSunkScale = 0.9F;
constexpr float kLabelSize = 23;
constexpr Vec2 kLabelPlace{0, -2};
/// Numbers of one digit have room to be larger.
constexpr int kWidestLargeNumber = 9;
constexpr float kLargeNumberScale = 1.1F;
constexpr Vec2 kDoubleMarkPlace{-22, -18};

const AnimalForms& formsOf(Obs animal) {
    // The index is not checked here, so the caller must pass an animal; getBaseNodeByType builds
    // an AnimalNode for nothing else.
    return kForms[core::animalIndex(animal)];
}

}  // namespace

void BaseAnimalNode::showForm(Obs form, std::string_view idle, std::string_view hint) {
    showArmature(form);
    _idle = idle;
    _hint = hint;
    playLoop();
}

void BaseAnimalNode::playLoop() {
    if (_isTishi) {
        playOnly(armature(), _hint);
    } else {
        playOutOfStep(armature(), _idle);
    }
}

void BaseAnimalNode::playTishi() {
    // A second call finds the flag set and leaves the running loop alone instead of starting it
    // over.
    if (!std::exchange(_isTishi, true)) playLoop();
}

void BaseAnimalNode::playNormal() {
    if (std::exchange(_isTishi, false)) playLoop();
}

void BaseAnimalNode::setPressed(bool pressed) {
    if (pressed) {
        armature().playOver("xuanzhong");
    } else {
        playLoop();
    }
}

void BaseAnimalNode::playStruggleAni() {
    // It scales the armature, which leaves the scale of the node to popIn and that of the body to
    // bounce.
    armature().run(act::sequence(act::delay(0.2F), act::scaleTo(0.2F, kSunkScale)));
}

void BaseAnimalNode::playEliminationAnimation() {
    armature().playOver("xiaochu");
    BaseNode::playEliminationAnimation();
}

AnimalNode::AnimalNode(const board::Piece& piece, const BoardLayers& layers) : BaseAnimalNode(piece, layers) {
    refreshNode(piece);
}

void AnimalNode::refreshNode(const board::Piece& piece) {
    // Stored first, because showCostume and addBalloonLabel read the copy rather than the
    // argument.
    _piece = piece;
    const AnimalForms& forms = formsOf(piece.type);
    if (piece.extraType != board::ExtraType::none) {
        showCostume();
    } else if (piece.arrowType == ArrowType::horizontal) {
        showForm(forms.horizontalOrVertical, "4xiao_RL", "4xiao_RL_tishi");
    } else if (piece.arrowType == ArrowType::vertical) {
        showForm(forms.horizontalOrVertical, "4xiao_UD", "4xiao_UD_tishi");
    } else if (piece.isCross()) {
        showForm(forms.crossed, "zhijiao_xiao", "zhijiao_xiao_tishi");
    } else {
        showForm(_isStruggling ? forms.struggling : forms.plain);
    }
    // The form just shown is a new armature, so a special animal already struggling gets its sunk
    // scale here at once, without the 0.4 seconds of playStruggleAni.
    if (_isStruggling && piece.isSpecial()) armature().setScale(kSunkScale);
}

void AnimalNode::showCostume() {
    if (_piece.isHat()) {
        showForm(core::withHat(getType()));
    } else if (_piece.isBalloon()) {
        showForm(core::withBalloon(getType()));
        addBalloonLabel();
    } else {
        showForm(formsOf(getType()).antlered);
        if (_piece.doubleDeer) addSprite(getBody(), res::WITH2, kDoubleMarkPlace, 1);
    }
}

void AnimalNode::addBalloonLabel() {
    const AnimalForms& forms = formsOf(getType());
    _label5 = &getBody().addAt<ui::MyLabel>(1, "", ui::Font::title, kLabelSize, true);
    _label5->setTextColor(forms.balloonText);
    _label5->setOutline(forms.balloonOutline, 1);
    _label5->setPosition(kLabelPlace);
    setLabelCount(_piece.labelCount);
}

void AnimalNode::setLabelCount(int count) {
    // Kept even without a label, so that a later redraw from _piece shows the right number.
    _piece.labelCount = count;
    if (!_label5) return;
    _label5->setText(std::to_string(count));
    _label5->setScale(count <= kWidestLargeNumber ? kLargeNumberScale : 1);
}

void AnimalNode::playHatOff() {
    // With the hint flag cleared first, a later playNormal finds nothing to change and does not
    // start a loop over this movement.
    playNormal();
    playOnly(armature(), "xiaochu");
}

void AnimalNode::beDeer(const board::Piece& piece) {
    refreshNode(piece);
    if (armature().hasMovement("chuxian")) playThen(armature(), "chuxian", [this] { playLoop(); });
}

void AnimalNode::playDeerJump() {
    playSound(AudioType::deerjump);
    if (armature().hasMovement("tiao")) playThen(armature(), "tiao", [this] { playLoop(); });
}

void AnimalNode::playStruggleAni() {
    _isStruggling = true;
    if (_piece.isSpecial()) {
        BaseAnimalNode::playStruggleAni();
    } else {
        refreshNode(_piece);
    }
}

void AnimalNode::playEliminationAnimation() {
    if (_piece.isDeer()) layers().flash(formsOf(getType()).antlered, position(), burstZorder).play("xiaochu");
    BaseAnimalNode::playEliminationAnimation();
}

TurkeyNode::TurkeyNode(const board::Piece& piece, const BoardLayers& layers) : BaseAnimalNode(piece, layers) {
    showForm(special);
}

void TurkeyNode::playSingleEffect() {
    layers().flash(specialEffect, position());
}

}  // namespace boardview
