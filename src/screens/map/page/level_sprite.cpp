#include "screens/map/page/level_sprite.h"

#include "board/level/level_manager.h"
#include "engine/animation/animation.h"
#include "player/events/easter_info.h"
#include "player/services.h"
#include "res/map.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace engine::act;
using engine::Color;

constexpr Color kPlainOutline = Color::hex(0x0d6f9e);
constexpr Color kHardOutline = Color::hex(0x6a22a8);
constexpr Color kCurrentOutline = Color::hex(0xa2250b);
constexpr engine::Vec2 kNumberPlace{0, 6};
constexpr float kNumberRoom = 76;
constexpr float kNumberSize = 46;

constexpr int kStarCount = 3;
constexpr float kStarSide = 44;
constexpr float kStarPitch = 38;
constexpr float kStarY = -58;
constexpr float kOuterStarRise = 10;
constexpr float kOuterStarTurn = 15;

constexpr float kBreath = 1.1F;
constexpr float kGlowSide = 230;
constexpr std::string_view kAppearEvent = "chuxian";

void addStars(engine::Node& skin, int earned) {
    for (int i = 0; i < kStarCount; ++i) {
        const auto side = static_cast<float>(i - 1);
        const engine::Vec2 at{side * kStarPitch, kStarY + std::abs(side) * kOuterStarRise};
        ui::addPicture(skin, at, i < earned ? res::STARYELLOW : res::STARGREY, kStarSide)
            .setRotation(-side * kOuterStarTurn);
    }
}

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
    Color outline;
};

LevelSprite::LevelSprite(int level) : _level(level) {
    setTouchEffectEnabled(false);
    setClickSoundEnable(false);
    setFuncScaleEnabled(false);
    setButtonExtended(true);
}

void LevelSprite::setLock(const player::LevelRecord& record) {
    const player::Progress& progress = ui::services().player.userData.progress;
    const bool isPlayable = !record.lock && _level == progress.getCurLevel() && !progress.needUnlock();
    const bool isHard = board::isDifficultLevel(_level);
    const Look look{mapPicture(record.lock, isPlayable, isHard), isHard ? kHardOutline : kPlainOutline};
    engine::Node& skin = wear(look, record.lock, record.starNum);
    if (!isPlayable) return;
    ui::addGlow(skin, {}, kGlowSide).setZOrder(-1);
    skin.run(forever(sequence(scaleTo(1, kBreath), scaleTo(1, 1))));
}

void LevelSprite::setLocalLock(LocalState state) {
    const Look open = state.isCur ? Look{res::CURLEVEL, kCurrentOutline} : Look{res::BLUELEVEL, kPlainOutline};
    wear(state.lock ? Look{res::GREYLEVEL, kPlainOutline} : open, state.lock, state.starNum);
}

void LevelSprite::lock(bool isLocal) {
    isLocal ? setLocalLock({}) : setLock({});
}

void LevelSprite::unLock(bool isLocal, ui::Callback onDone) {
    auto& burst = ui::placeAt(addAt<engine::Animation>(1, res::anim::levelUnlock), {});
    burst.onFrameEvent([this, isLocal](std::string_view event) {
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
    if (isLocked) return skin;
    const ui::TextLook digits = ui::kOutlined.sized(kNumberSize).outlined(look.outline).fitting(kNumberRoom);
    ui::addText(skin, kNumberPlace, std::to_string(_level), digits);
    if (stars > 0) addStars(skin, stars);
    return skin;
}

}  // namespace screens
