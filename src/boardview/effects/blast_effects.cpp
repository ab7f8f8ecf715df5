/*
 * Shows the board's blasts and throws as short-lived nodes on the view's layers, without changing
 * the board. Effects that must meet a strike take their times from board::timing. flash and burst
 * get places from placeOf, while nodes put straight on the animation layer go through getConvertP.
 * Only the colour bomb keeps state between calls: _bombEffects holds a parent node for its links
 * from colourBombStarted until colourBombFinished.
 */
#include "boardview/effects/blast_effects.h"

#include "board/timing.h"
#include "boardview/effects/light_ning.h"
#include "boardview/motion/function_model.h"
#include "boardview/motion/recipes.h"
#include "boardview/pieces/obstacle_nodes.h"
#include "boardview/pieces/piece_nodes.h"
#include "boardview/services.h"
#include "engine/animation/animation.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/sprite.h"
#include "res/board.h"
#include "res/hud.h"

namespace boardview {
namespace {

namespace timing = board::timing;
using board::Cell;
using board::PieceId;

constexpr float kRightAngle = 90;
constexpr float kLineSparkleDelay = 0.25F;
constexpr float kMudJumpTime = 0.4F;
constexpr float kMudJumpHeight = 30;
constexpr Vec2 kCatMouth{0, board::kCellSize / 3};
constexpr Vec2 kShovelGrip{25, 20};

}  // namespace

void BlastEffects::playSound(AudioType sound) {
    // The qualifier is needed: an unqualified call would find this method itself and recurse.
    boardview::playSound(sound);
}

void BlastEffects::runLineEffect(Obs id, Cell cell, bool vertical) {
    // The effect shows one half, so a mirrored copy supplies the other side of the blast.
    for (const float mirror : {-1.F, 1.F}) {
        Animation& half = _layers.flash(id, placeOf(cell), blastZorder);
        half.setScaleX(mirror);
        half.setRotation(vertical ? kRightAngle : 0);
    }
}

void BlastEffects::lineBlast(Cell cell, board::ArrowType line) {
    const bool vertical = line == board::ArrowType::vertical;
    runLineEffect(Obs::lineeffect, cell, vertical);
    // The sparkles span a whole row or column, wherever in it the blast began.
    const Vec2 middle = _layers.animationLayer.contentSize().center() - _layers.objectLayer.position();
    // Subtracting the object layer's position turns the animation layer's centre into object layer
    // coordinates, to match placeOf. With a centre at x 360 and the object layer at x 40, the
    // middle is at 320.
    const Vec2 place = vertical ? Vec2{placeOf(cell).x, middle.y} : Vec2{middle.x, placeOf(cell).y};
    _layers.animationLayer.run(act::after(kLineSparkleDelay, [&layers = _layers, place, vertical] {
        // The turn is the reverse of runLineEffect's: this particle effect runs along a column
        // when unrotated, and that animation along a row.
        layers.burst(res::particle::sixiao_line, place).setRotation(vertical ? 0 : kRightAngle);
    }));
}

void BlastEffects::circleBlast(Cell cell, int factor) {
    // Scale 1 fits a radius of 2, the size of a single cross. The rings of a double cross run from
    // scale 0 at radius 0 to scale 2 at radius 4.
    _layers.flash(Obs::specialEffect, placeOf(cell), blastZorder).setScale(static_cast<float>(factor) / 2);
}

void BlastEffects::lineAndLineBlast(Cell cell) {
    runLineEffect(Obs::sixiaohuhuan, cell, false);
    runLineEffect(Obs::sixiaohuhuan, cell, true);
}

void BlastEffects::crossAndLineBlast(Cell cell, Obs colour, bool turned) {
    const Vec2 place = _layers.getConvertP(cell);
    Sprite& icon = ObjectManager::addIcon(_layers.animationLayer, colour, place, flashZorder);
    // The icon reaches full size after 0.3 s, just when the board strikes the three lines, and
    // then removes itself.
    icon.run(act::sequence(act::easeBackOut(act::scaleTo(timing::kCrossAndLineStrike, 2.4F)), act::removeSelf()));
    Animation& beams =
        services().spineModel.playOnce(res::anim::SPINE_CROSS, place, blastZorder, _layers.animationLayer);
    beams.setRotation(turned ? kRightAngle : 0);
    atFrameEvent(beams, "@chuxian", [] { boardview::playSound(AudioType::fourcross); });
}

void BlastEffects::piecesCovered(std::span<const PieceId> pieces, bool covered) {
    for (const PieceId id : pieces) {
        // Pieces that have no node any more are skipped.
        if (BaseNode* node = _pieces.find(id)) node->setCovered(covered);
    }
}

void BlastEffects::doubleBombBlast(const board::Piece& first, const board::Piece& second) {
    const Vec2 middle = (placeOf(first.cell) + placeOf(second.cell)) / 2;
    // Handles, because delayed callbacks use the nodes again and they may be gone by then. Each
    // use tests them first.
    const Handle<BaseNode> survivor = _pieces.find(first.id);
    const Handle<BaseNode> swallowed = _pieces.find(second.id);
    // Each bomb is held for 2.2 s, 0.2 s to meet and 2 s of waiting, while the board's sweep
    // starts at 1.23 s.
    for (const auto& bomb : {swallowed, survivor}) {
        // They stay there until the sweep clears them.
        if (bomb)
            bomb->travelAbove(
                act::sequence(act::moveTo(timing::kDoubleBombMeet, middle), act::delay(2 * timing::kDoubleBombEffect)));
    }
    // Starting at 0.23 s leaves the bombs their 0.2 s to meet before the light appears.
    _layers.animationLayer.run(
        act::after(timing::kDoubleBombEffectStart, [&layers = _layers, middle, survivor, swallowed] {
            Animation& light = services().spineModel.playOnce(res::anim::SPINE_QUANPING, layers.getConvertP(middle),
                                                              blastZorder, layers.animationLayer);
            // Tied to the animation's own event, so the change from two bombs to one large one
            // stays in step with the light.
            atFrameEvent(light, "huojixiaoshi", [survivor, swallowed] {
                if (swallowed) swallowed->setCovered(true);
                if (survivor) survivor->run(act::easeIn(act::scaleTo(0.65F, 2)));
            });
        }));
}

void BlastEffects::colourBombStarted(PieceId bomb) {
    BaseNode* node = _pieces.find(bomb);
    if (!node) return;
    // Stored only once the node is known to exist. Without a holder, the later calls for this bomb
    // do nothing.
    _bombEffects[bomb] = &_layers.animationLayer.addAt(linkZorder);
    node->addChild(ArmatureManager::getArmatureWithNoRecycle(Obs::specialChoosedEffect), -1);
    node->playTishi();
}

void BlastEffects::colourBombLinked(PieceId bomb, PieceId piece) {
    const auto holder = _bombEffects.find(bomb);
    BaseNode* from = _pieces.find(bomb);
    BaseNode* to = _pieces.find(piece);
    // The links become children of the holder, so removing it takes them all away at once.
    if (holder != _bombEffects.end() && holder->second && from && to)
        holder->second->add<LightNing>(*from, *to, _layers);
}

void BlastEffects::colourBombFinished(PieceId bomb) {
    // extract drops the map entry and yields an empty handle for an unknown bomb. The second test
    // covers a holder that is already gone.
    if (const auto holder = _bombEffects.extract(bomb); holder && holder.mapped()) holder.mapped()->removeFromParent();
}

void BlastEffects::mudThrown(const board::Piece& grass, const board::Piece& victim) {
    if (auto* source = _pieces.find<GrassNode>(grass.id)) source->playSpread();
    Animation& mud = _layers.flash(Obs::paopao, placeOf(grass.cell));
    // The target is fixed at the moment of the throw, although the jump itself waits for the
    // animation's event.
    const Action jump = act::jumpTo(kMudJumpTime, _layers.getConvertP(victim.cell), kMudJumpHeight);
    atFrameEvent(mud, "move", [&mud, jump] { mud.run(jump); });
}

void BlastEffects::catThrown(Cell from, Cell to) {
    const Vec2 start = _layers.getConvertP(from) + kCatMouth;
    // Adding the target row to the z-order draws a cat bound for row 5 in front of one bound for
    // row 2.
    Sprite& cat = addSprite(_layers.animationLayer, res::VAGUE_CAT, start, blastZorder + to.y);
    cat.setScale(0);
    cat.run(
        actionModel::getCatJump(start, _layers.getConvertP(to), [] { boardview::playSound(AudioType::catstonePump); }));
}

void BlastEffects::shovelDigs(Cell cell) {
    _layers.flash(Obs::chanzi, placeOf(cell) + kShovelGrip, blastZorder);
}

}  // namespace boardview
