/*
 * Draws one booster slot and keeps its badge in step with the uses the player has. Uses come from
 * three sources, free ones held in this sprite and expiring or stocked ones held in the profile;
 * getSource() picks which goes next, and the count, the id, the spending and the badge all follow
 * that choice. Whatever changes a count ends in refresh(), which rebuilds the badges, also after a
 * purchase event. A slot is locked until setTool() gives it another type.
 */
#include "boardview/hud/tool_sprite.h"

#include "boardview/hud/digits.h"
#include "boardview/services.h"
#include "engine/animation/animation.h"
#include "engine/events/events.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/sprite.h"
#include "engine/text/atlas_label.h"
#include "frame/constants/event_names.h"
#include "frame/layout/layout_util.h"
#include "player/amounts.h"
#include "player/services.h"
#include "res/hud.h"
#include "res/ui.h"
#include "ui/kit/icons.h"
#include "ui/kit/placing.h"
#include "ui/services.h"

namespace boardview {
namespace {

using core::ToolSource;
using core::ToolType;

// The glow of aiming lies over the picture but under the count.
enum Zorder : int { toolZ = 1, glowZ, badgeZ };

constexpr int kWiggleTag = 20;
constexpr float kArmerScale = 1.1F;
constexpr float kToolSide = 72;
constexpr float kLockSide = 54;
/// The glyph of the counts' strip that shows a plus.
constexpr std::string_view kPlus = "/";

player::Boosters& boosters() {
    return ui::services().player.userData.boosters;
}

std::unique_ptr<Sprite> makeArmer() {
    auto armer = std::make_unique<Sprite>(res::TOOLARMER);
    armer->setContentSize(armer->contentSize() * kArmerScale);
    return armer;
}

}  // namespace

ToolSprite::ToolSprite(bool withPlus) : NodeButton(makeArmer()), _withPlus(withPlus), _badges(addAt(badgeZ)) {
    // The badges are laid out against the corners of this node, so it must have the size of the
    // frame.
    _badges.setContentSize(contentSize());
    _badges.setCascadeOpacity(true);
    setCascadeOpacity(true);
    setFuncScaleEnabled(false);
    stopFuncScale();
    keep(engine::events().on(frame::EVENT_ENDBUY_RESUME, [this] { refresh(); }));
}

std::string_view ToolSprite::pictureOf(ToolType type) {
    return type == ToolType::moveadd5 ? res::MOVEADD3 : ui::pictureOf(type);
}

void ToolSprite::setTool(ToolType type, bool sparkle) {
    _toolType = type;
    const bool locked = type == ToolType::lock;
    _tool = &ui::addPicture(*this, {}, pictureOf(type), locked ? kLockSide : kToolSide);
    _tool->setZOrder(toolZ);
    // A lock has neither sparkle nor count, so nothing below applies to it.
    if (locked) return;
    if (sparkle) {
        services().particleManager.createParticle(res::particle::dengluhedaoju_xingxing, contentSize().center(), glowZ,
                                                  *this, false);
    }
    // The limit check comes before refresh(), so that the badge is drawn from the profile as the
    // check leaves it.
    if (_withPlus) boosters().checkLimit();
    refresh();
}

void ToolSprite::setArmerVisible(bool visible) {
    getSpriteNode()->setVisible(visible);
    _badges.setVisible(visible);
}

ToolSource ToolSprite::getSource() const {
    if (_freeTool > 0) return ToolSource::preLevel;
    return boosters().getLimitToolNum(_toolType) > 0 ? ToolSource::timeLimited : ToolSource::stock;
}

int ToolSprite::getToolNum() const {
    // Gives the uses of one source, not their sum: with 2 free, 3 expiring and 5 in stock it
    // answers 2, then 3 once the free ones are gone, then 5. The order must match getSource(), or
    // the badge would show a number of one kind with the mark of another.
    if (_freeTool > 0) return _freeTool;
    const int limited = boosters().getLimitToolNum(_toolType);
    return limited > 0 ? limited : boosters().getTool(_toolType);
}

int ToolSprite::getToolId() const {
    return core::itemId(_toolType, getSource());
}

void ToolSprite::useOne() {
    // The source is settled before anything is spent. Free uses live only in this sprite, so
    // spending one leaves the profile untouched.
    switch (getSource()) {
        case ToolSource::preLevel: --_freeTool; break;
        case ToolSource::timeLimited: boosters().useLimitTool(_toolType); break;
        case ToolSource::stock: boosters().addTool(_toolType, -1); break;
    }
    refresh();
}

void ToolSprite::setFree(int count) {
    _freeTool = count;
    refresh();
}

void ToolSprite::refresh() {
    if (!_withPlus || _toolType == ToolType::lock) return;
    // Built afresh on each call, so that no old number or mark stays behind.
    _badges.removeAllChildren();
    const int count = getToolNum();
    const ToolSource source = getSource();
    // Only the stock can be at 0, since the other sources are chosen just when they have uses. It
    // then gets the grey back, with a plus in place of the number.
    const std::string_view stockBack = count > 0 ? res::TOOLNUMBACK : res::TOOLNUMBACKGREY;
    Sprite& back = addSprite(_badges, source == ToolSource::stock ? stockBack : res::TOOLNUMFREEBACK);
    frame::layoutParentBottomRight(back, 2, 2);
    auto& label = addNumber(_badges, Digits::tool, player::shownCount(count));
    label.setPosition(back.position());
    if (count <= 0) label.setText(kPlus);
    if (source == ToolSource::stock) return;
    frame::layoutParentTopLeft(addSprite(_badges, source == ToolSource::preLevel ? res::FREEMARK : res::LIMIT), -4, 4);
}

void ToolSprite::finishOperation(bool done) {
    // Removing the old glow first keeps repeated calls from stacking them.
    if (_glow) _glow->removeFromParent();
    if (done) return;
    _glow = &addChild(ArmatureManager::getArmatureWithNoRecycle(Obs::chooseTool), glowZ);
    _glow->setPosition(contentSize().center());
}

void ToolSprite::onTouchEnded(const engine::Touch&) {
    using namespace engine::act;
    // The type is a lock from the start, so a slot without setTool() passes the first test but has
    // no picture to rattle.
    if (_toolType != ToolType::lock || !_tool) return;
    // A quick second tap starts again from upright instead of adding to a half-done turn. The tag
    // spares other actions on the picture.
    _tool->stopAction(kWiggleTag);
    _tool->setRotation(0);
    // The turns of 30, -50, 30 and -10 add up to 0, so the lock ends upright.
    _tool->run(sequence(rotateBy(0.1F, 30), rotateBy(0.2F, -50), rotateBy(0.1F, 30), rotateBy(0.05F, -10)), kWiggleTag);
}

}  // namespace boardview
