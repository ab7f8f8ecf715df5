/*
 * Builds one map icon from its rules and asks those rules for fresh values on every tick. The
 * constructor creates just the parts that the kind needs, and `refresh` takes a null pointer to
 * mean that a part is absent. A countdown that has run out is reported once, through
 * `setRemainTime`.
 */
#include "screens/map/hud/main_frame_icon.h"

#include "board/level/level_manager.h"
#include "player/services.h"
#include "screens/map/page/map_design.h"
#include "ui/kit.h"
#include "ui/widgets/circle_sprite.h"
#include "ui/widgets/progress_bar.h"

namespace screens {
namespace {

using namespace ui;

constexpr float kSide = 88;
constexpr float kHaloSide = 150;
constexpr engine::Vec2 kBubblePlace{30, 30};
constexpr float kBubbleScale = 0.85F;
/// A countdown or the star bar lies across the picture's foot, and makes the icon this much higher.
constexpr float kFootHeight = 12;
constexpr engine::Size kFootSize{112, 28};
constexpr engine::Vec2 kFootPlace{0, -42};
constexpr TextLook kTimeLook = kOutlined.sized(17).fitting(kFootSize.width - 14);

}  // namespace

void styleHudButton(NodeButton& button) {
    button.setSwallow(true);
    button.setClickedShader(ShaderKey::ButtonClickedBright);
}

MainFrameIcon::MainFrameIcon(const IconRules& rules) : _rules(rules) {
    const bool isStar = rules.kind == MainFrameIconKind::star;
    const float foot = isStar || rules.remainTime ? kFootHeight : 0;
    setTag(static_cast<int>(rules.kind));
    // With a foot the icon is 88 + 12 = 100 high and the face sits 6 above its middle, at 56. The
    // picture then spans 12 to 100, and the plate, 42 below the face's middle, 0 to 28.
    setContentSize({kSide, kSide + foot});
    styleHudButton(*this);
    // The callback and `_rules` refer to the rules passed in, not to a copy, so these must outlive
    // the icon.
    setTouchEndCallBack([&rules] { rules.open(services().customManager); });

    engine::Node& face = addGroup(*this, {0, foot / 2});
    if (rules.glows) _halo = &addGlow(face, {}, kHaloSide);
    addPicture(face, {}, rules.picture, kSide);
    if (isStar) _starBar = &placeAt(face.add<ProgressBar>(kFootSize, res::BAR_GOLD), kFootPlace);
    if (rules.remainTime) _remainLabel = &addText(addPill(face, kFootPlace, res::PLATE, kFootSize), {}, "", kTimeLook);
    if (rules.count) {
        _bubble = &placeAt(face.add<CircleSprite>(), kBubblePlace);
        _bubble->setScale(kBubbleScale);
    }
    // Fills in the values before the first tick. A countdown that is already over is therefore
    // reported from within the constructor.
    refresh();
    scheduleUpdate();
}

void MainFrameIcon::update(float) {
    refresh();
}

void MainFrameIcon::refresh() {
    player::Services& player = services().player;
    if (_halo) _halo->setVisible(_rules.glows(player));
    if (_bubble) _bubble->setInfoNum(_rules.count(player));
    if (_remainLabel) setRemainTime(_rules.remainTime(player));
    if (_starBar) resetStar();
}

void MainFrameIcon::setRemainTime(core::Seconds remaining) {
    _remainLabel->setText(countdownText(remaining, 2 * core::kDay));
    // Zero still counts as running. At -1 the flag flips and the expiry is handled; at -2 the
    // exchange returns true and nothing more happens, though the icon may still be there.
    if (remaining >= 0 || std::exchange(_hasExpired, true)) return;
    if (_rules.onExpiry) _rules.onExpiry(services().player);
    services().customManager.updateMainFrameIcon();
}

void MainFrameIcon::resetStar() {
    const player::Progress& progress = services().player.userData.progress;
    // The bar is full when the player has all the stars of the pages up to the current one: on
    // page 3, `3 * kMaxPageStars`.
    _starBar->setProgress(progress.getTotalStar(), kMaxPageStars * board::pageOfLevel(progress.getCurLevel()));
}

}  // namespace screens
