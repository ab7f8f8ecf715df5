/*
 * Draws the effects that belong to the level's display: words, a banner, flights between the
 * display and the board, and the rising water. Board positions are first converted with
 * getConvertP, and the motion is then handed to an action on a node, so nothing here is polled
 * each frame. Streams come from addStream and run until a later callback or call ends them.
 * Between calls the object remembers just the running bonus water and the side that the last flame
 * arched to.
 */
#include "boardview/effects/level_effects.h"

#include "board/game_model.h"
#include "board/timing.h"
#include "boardview/hud/hud_presenter.h"
#include "boardview/hud/raging_ox_sprite.h"
#include "boardview/hud/top_bar.h"
#include "boardview/motion/function_model.h"
#include "boardview/motion/recipes.h"
#include "boardview/services.h"
#include "boardview/view/logic_layer.h"
#include "engine/animation/animation.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/sprite.h"
#include "res/hud.h"
#include "ui/services.h"

namespace boardview {
namespace {

namespace timing = board::timing;
using board::BonusSource;
using engine::ParticleSystem;

struct Compliment {
    std::string_view picture;
    AudioType voice;
};

constexpr int kFewestRuns = 5;
constexpr Compliment kCompliments[] = {{res::NICE, AudioType::nice},
                                       {res::GREAT, AudioType::great},
                                       {res::WONDERFUL, AudioType::wonderful},
                                       {res::FANTASTIC, AudioType::fantastic}};

// The water rises to 0.55 of the screen's height in half a second, so on a screen 1000 high it
// ends at 550.
constexpr float kWaterRiseTime = 0.5F;
constexpr float kWaterHeight = 0.55F;
constexpr float kWaterBurstSpeed = 1000;
constexpr float kWaterBurstTime = 2;

/// A system that its caller stops, and that then leaves by itself.
ParticleSystem& addStream(std::string_view name, Vec2 position, Node& parent) {
    // The reference is good only while the system lives, and it leaves by itself once it has
    // finished. A caller that needs it for longer keeps it in a Handle, as bonusWaterRuns and
    // waterPowerStarted do.
    ParticleSystem& stream = services().particleManager.createParticle(name, position, flightZ, parent, false);
    stream.removeWhenFinished();
    return stream;
}

}  // namespace

LevelEffects::LevelEffects(const board::GameModel& model, LogicLayer& view, const HudWidgets& hud)
    : BlastEffects(view.getLayers(), view.getPieces()), _model(model), _hud(hud) {}

// Falls back to the middle of the display when the model has no pool, so callers get a usable
// point either way.
Vec2 LevelEffects::poolPlace() const {
    const auto pool = _model.getCommonPoolPos();
    return pool ? layers().getConvertP(toVec2(*pool)) : _hud.middle();
}

void LevelEffects::showWord(std::string_view picture, const Action& action, Vec2 offset) {
    Sprite& word = addSprite(_hud.layer, picture, _hud.middle() + offset, wordZ);
    // At scale zero the word can't be seen, so the action passed in has to scale it up.
    word.setScale(0);
    word.run(action);
}

void LevelEffects::flameThrown(board::Cell to, double delay) {
    if (!_hud.ox) return;
    const Vec2 from = _hud.ox->position();
    const Vec2 target = layers().getConvertP(to);
    // The side flips when the flame is ordered, not when it starts, so two flames with the same
    // delay still take opposite arches. The path is fixed here too, from where the ox stands now.
    _flameArches = !_flameArches;
    const Action flight = actionModel::getSimpleBezierAction(from, target, _flameArches);
    _hud.layer.run(act::after(static_cast<float>(delay), [&layer = _hud.layer, from, target, flight] {
        boardview::playSound(AudioType::raging_single);
        ParticleSystem& tail = addStream(res::particle::ox_firetail, from, layer);
        // The tail runs this sequence itself, so it is still there when the callback uses it.
        // Stopping it at the target ends the stream, and removeWhenFinished then takes the node
        // away.
        tail.run(act::sequence(flight, act::call([&layer, &tail, target] {
                                   boardview::playSound(AudioType::raging_hit);
                                   services().particleManager.createParticle(res::particle::ox_explosion, target,
                                                                             flightZ, layer);
                                   tail.stop();
                               })));
    }));
}

void LevelEffects::bonusFlight(BonusSource source, std::optional<board::Point> to) {
    const Vec2 counter = _hud.topBar.getMoveCountPos();
    // Without a board point the flight ends at the move counter. With BonusSource::initTool and no
    // point, for example, it goes from 85 right of and 55 above the middle to the counter.
    const Vec2 target = to ? layers().getConvertP(toVec2(*to)) : counter;
    Vec2 from = source == BonusSource::pool ? poolPlace() : counter;
    if (source == BonusSource::initTool) from = _hud.middle() + getInitToolOffset(core::ToolType::arrowsetting);
    const Action flight = actionModel::getBonusEaseMoveTo(target);

    boardview::playSound(AudioType::bonustime);
    services().particleManager.createParticle(res::particle::lizifei, from, flightZ, _hud.layer).run(flight);
    // The comet and the particles run the same flight from the same start, which keeps them
    // together. The comet is hidden for initTool but still made, because the shine at the target
    // hangs on its frame event.
    Animation& comet = services().armatureManager.playOnce(Obs::feixing, from, flightZ, _hud.layer);
    comet.setVisible(source != BonusSource::initTool);
    comet.setRotation(headingOf(target - from));
    comet.run(flight);
    atFrameEvent(comet, "kaishishan", [&layer = _hud.layer, target] {
        services().armatureManager.playOnce(Obs::leftShine, target, landingZ, layer);
    });
}

void LevelEffects::complimentShown(int runs) {
    // The clamp keeps the index inside the table: 5 runs give 0 and NICE, 7 give 2 and WONDERFUL,
    // 8 or more stay at 3 and FANTASTIC, and fewer than 5 still give NICE.
    const Compliment& compliment = kCompliments[std::clamp<int>(runs - kFewestRuns, 0, std::ssize(kCompliments) - 1)];
    boardview::playSound(compliment.voice);
    services().particleManager.createParticle(res::particle::bonusstar, _hud.middle(), wordZ, _hud.layer);
    showWord(compliment.picture, actionModel::getMatchWordAction());
}

void LevelEffects::reArrangeWordsShown(board::ReArrangeKind kind) {
    boardview::playSound(AudioType::reset);
    services().particleManager.createParticle(res::particle::chongzulizi, _hud.middle(), wordZ, _hud.layer);
    showWord(kind == board::ReArrangeKind::ShowNoMove ? res::YELLOWNOMOVE : res::REQUEUE,
             actionModel::getReArrangeWordsAction());
}

void LevelEffects::rushBannerShown() {
    services().spineModel.playOnce(res::anim::SPINE_HULLABAZ, _hud.middle(), bannerZ, _hud.layer);
}

void LevelEffects::deerWordShown() {
    showWord(res::DEERCOMING, actionModel::getDeerWordAction(), {0, 50});
}

void LevelEffects::bonusWaterRuns(bool running) {
    // Empties the handle and stops the earlier stream before another may start, so two calls with
    // true leave one stream running. A call with false when none runs does nothing.
    if (const auto earlier = std::exchange(_bonusWater, {})) earlier->stop();
    if (running) _bonusWater = &addStream(res::particle::water, poolPlace(), _hud.layer);
}

void LevelEffects::waterPowerStarted() {
    boardview::playSound(AudioType::waterPower);
    const Size screen = _hud.layer.contentSize();
    // The holder sits beside the HUD layer, one step above the grey that addLayerGray puts up, so
    // the water isn't dimmed by it.
    Node& holder = _hud.layer.parent()->addAt(ui::services().customManager.addLayerGray() + 1);
    const Handle<ParticleSystem> water = addStream(res::particle::waterpower, {screen.width / 2, 0}, holder);
    water->run(act::moveTo(kWaterRiseTime, screen.at({0.5F, kWaterHeight})));
    // The holder keeps the time, as the water may have gone before the end.
    holder.run(act::after(timing::kWaterSpecials, [water] {
        water->setGravity({});
        water->setSpeed(kWaterBurstSpeed);
        // By the time this runs kWaterSpecials has passed, so a duration counted from the start
        // leaves kWaterBurstTime, two seconds, for the burst.
        water->setDuration(timing::kWaterSpecials + kWaterBurstTime);
    }));
    // Pairs with addLayerGray above: the grey is given back once, when kWaterPower is over. The
    // removal must come last, as the holder runs both timers and takes the water with it.
    holder.run(act::sequence(act::after(timing::kWaterPower, [] { ui::services().customManager.decLayerGray(); }),
                             act::removeSelf()));
}

}  // namespace boardview
