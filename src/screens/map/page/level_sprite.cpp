/*
 * Dresses a level button in one of two sets of rules, the map's (`setLock`) or the local ones
 * (`setLocalLock`). Both choose a `Look` and hand it to `wear`, which replaces the whole skin:
 * picture, number and stars. `isLocked` therefore tells what the latest skin showed, not what the
 * player's progress says. `lock` and `unLock` go through the same two setters, `unLock` in the
 * middle of an animation.
 */
#include "screens/map/page/level_sprite.h"

#include "board/level/level_manager.h"
#include "engine/animation/animation.h"
#include "engine/text/atlas_label.h"
#include "player/events/easter_info.h"
#include "player/services.h"
#include "res/map.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace engine::act;

constexpr engine::Vec2 kNumberPlace{0, 6};
constexpr float kNumberRoom = 82;
constexpr engine::Size kDigitCell{40, 48};
constexpr float kDigitSpacing = -9;

constexpr int kStarCount = 3;
constexpr float kStarPitch = 38;
constexpr float kStarY = -58;
constexpr float kOuterStarRise = 10;
constexpr float kOuterStarTurn = 15;

constexpr float kBreath = 1.1F;
constexpr float kGlowSide = 230;
constexpr std::string_view kAppearEvent = "chuxian";

void addStars(engine::Node& skin, int earned) {
    for (int i = 0; i < kStarCount; ++i) {
        // `side` is -1, 0 or 1, which puts the stars at (-38, -48), (0, -58) and (38, -48), the
        // outer two higher and turned by 15 degrees in opposite directions.
        const auto side = static_cast<float>(i - 1);
        const engine::Vec2 at{side * kStarPitch, kStarY + std::abs(side) * kOuterStarRise};
        ui::addPicture(skin, at, i < earned ? res::LEVEL_STAR : res::LEVEL_STAR_GREY)
            .setRotation(-side * kOuterStarTurn);
    }
}

// The Easter window comes first, so a hard level loses its own picture then, though `setLock`
// still gives it the digits of a hard level.
std::string_view mapPicture(bool isLocked, bool isPlayable, bool isHard) {
    if (ui::services().player.userData.getEasterInfo().isEasterDayShow()) {
        if (isLocked) return res::GREYEGGLEVEL;
        return isPlayable ? res::CUREGGLEVEL : res::BLUEEGGLEVEL;
    }
    if (isHard) return isLocked ? res::GREYLEVEL_DIFFI : res::BLUELEVEL_DIFFI;
    return isLocked ? res::GREYLEVEL : res::BLUELEVEL;
}

}  // namespace

struct LevelSprite::Look {
    std::string_view picture;
    std::string_view digits;
};

LevelSprite::LevelSprite(int level) : _level(level) {
    setTouchEffectEnabled(false);
    setClickSoundEnable(false);
    setFuncScaleEnabled(false);
    setButtonExtended(true);
}

void LevelSprite::setLock(const player::LevelRecord& record) {
    const player::Progress& progress = ui::services().player.userData.progress;
    // A pending gate keeps even the current level from counting as playable, so it neither glows
    // nor breathes until the gate is open.
    const bool isPlayable = !record.lock && _level == progress.getCurLevel() && !progress.needUnlock();
    const bool isHard = board::isDifficultLevel(_level);
    const Look look{mapPicture(record.lock, isPlayable, isHard), isHard ? res::LEVELNUM_DIFFI : res::LEVELNUM};
    engine::Node& skin = wear(look, record.lock, record.starNum);
    if (!isPlayable) return;
    ui::addGlow(skin, {}, kGlowSide).setZOrder(-1);
    // Runs on the skin rather than the button, so the breathing and the glow go away with the skin
    // when `wear` replaces it. One breath takes two seconds, up to 1.1 and back.
    skin.run(forever(sequence(scaleTo(1, kBreath), scaleTo(1, 1))));
}

void LevelSprite::setLocalLock(LocalState state) {
    const Look open = state.isCur ? Look{res::CURLEVEL, res::LEVELNUM_CUR} : Look{res::BLUELEVEL, res::LEVELNUM};
    wear(state.lock ? Look{res::GREYLEVEL, res::LEVELNUM} : open, state.lock, state.starNum);
}

void LevelSprite::lock(bool isLocal) {
    isLocal ? setLocalLock({}) : setLock({});
}

void LevelSprite::unLock(bool isLocal, ui::Callback onDone) {
    // A child of the button, not of the skin, because the skin is replaced while the burst is
    // still playing.
    auto& burst = ui::placeAt(addAt<engine::Animation>(1, res::anim::levelUnlock), {});
    burst.onFrameEvent([this, isLocal](std::string_view event) {
        // Until this event arrives the button keeps its locked skin, and `isLocked` stays true. A
        // local unlock always shows the level as the current one.
        if (event == kAppearEvent) isLocal ? setLocalLock({.lock = false, .isCur = true}) : setLock({.lock = false});
    });
    burst.onComplete([&burst, onDone = std::move(onDone)] {
        burst.removeFromParent();
        if (onDone) onDone();
    });
    burst.play("play");
}

engine::Node& LevelSprite::wear(const Look& look, bool isLocked, int stars) {
    if (engine::Node* old = getSpriteNode()) old->removeFromParent();
    setSpriteNode(std::make_unique<engine::Sprite>(look.picture));
    engine::Node& skin = *getSpriteNode();
    _isLocked = isLocked;
    // A locked skin is the bare picture, without number or stars, whatever `stars` says.
    if (isLocked) return skin;
    auto& number =
        ui::placeAt(skin.add<engine::AtlasLabel>(look.digits, std::to_string(_level), kDigitCell), kNumberPlace);
    number.setSpacing(kDigitSpacing);
    ui::shrinkToWidth(number, number.width(), kNumberRoom);
    if (stars > 0) addStars(skin, stars);
    return skin;
}

}  // namespace screens
