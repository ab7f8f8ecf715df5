/*
 * Turns a score into a ring position and lets the ring climb there tick by tick. updateScore()
 * lights the stars that were passed and sets the goal in _localPercent; update() then chases that
 * goal with growing steps. The marks and the score share percentOf(), so the ring's end meets a
 * star's mark at that star's threshold.
 */
#include "boardview/hud/my_progress_bar.h"

#include "boardview/motion/function_model.h"
#include "engine/animation/animation.h"
#include "engine/scene/sprite.h"
#include "res/hud.h"

namespace boardview {
namespace {

/// The part of the circle that is on the screen.
constexpr float kStartPercent = 45;
constexpr float kEndPercent = 82;
constexpr float kFullPercent = 100;
/// How much of that part the third star's score fills.
constexpr float kThirdStarShare = 0.85F;
constexpr float kStepGrowth = 0.5F;
constexpr float kMarkOutwards = 6;
constexpr float kLineOutwards = -8;

}  // namespace

MyProgressBar::MyProgressBar(std::array<int, 3> starScore)
    : Progress(res::PURPLEPROGRESSBAR, Fill::anticlockwise), _starScore(starScore), _localPercent(kStartPercent) {
    setPercent(kStartPercent);
    if (hasThresholds()) initStarWithStarLine();
    scheduleUpdate();
}

bool MyProgressBar::hasThresholds() const {
    return std::ranges::all_of(_starScore, [](int score) { return score > 0; });
}

// Divides by the third threshold, so call it only when hasThresholds() holds. With a third star at
// 10000, a score of 5000 gives the share 0.425 and so 45 + 37 * 0.425 = 60.7 percent; 10000 itself
// gives 76.45.
float MyProgressBar::percentOf(int score) const {
    const float share = kThirdStarShare * static_cast<float>(score) / static_cast<float>(_starScore.back());
    return engine::mix(kStartPercent, kEndPercent, share);
}

Vec2 MyProgressBar::markPlace(int star, float outwards) const {
    // Percent 0 is the top of the circle and the angle grows anticlockwise. The third star at
    // 76.45 percent comes to 90 + 275.2 = 365.2 degrees, just above the rightmost point.
    const float angle = engine::toRadians(90 + 360 * percentOf(_starScore[star]) / kFullPercent);
    return contentSize().center() + Vec2{std::cos(angle), std::sin(angle)} * (width() / 2 + outwards);
}

void MyProgressBar::initStarWithStarLine() {
    for (int star = 0; star < std::ssize(_starScore); ++star) {
        const Vec2 place = markPlace(star, kMarkOutwards);
        addSprite(*this, res::STARLINE, markPlace(star, kLineOutwards))
            .setRotation(headingOf(place - contentSize().center()));
        addSprite(*this, res::STAR2, place);
    }
}

void MyProgressBar::updateScore(int score) {
    // The loop below can light several stars for one score: thresholds of 1000, 2000 and 3000 with
    // a score of 2500 light two. A star once lit stays lit if a later score is lower.
    if (!hasThresholds()) return;
    while (_litStars < std::ssize(_starScore) && score > _starScore[_litStars]) runStar(_litStars++);
    // After the last star the goal is the whole circle, past the visible end at 82, so higher
    // scores change nothing more.
    _localPercent = _litStars == std::ssize(_starScore) ? kFullPercent : percentOf(score);
}

void MyProgressBar::runStar(int star) {
    const Vec2 place = markPlace(star, kMarkOutwards);
    addSprite(*this, res::STAR1, place);
    auto& shine = add<Animation>(res::anim::xingxing_play);
    shine.setPosition(place);
    playAndRemove(shine, "play");
    playSound(AudioType::star);
}

void MyProgressBar::update(float) {
    // The ring does not run backwards: a goal at or below the present position just resets the
    // step.
    if (percent() >= _localPercent) {
        _step = 1;
        return;
    }
    // From 45 to a goal of 50 the ticks give 46, 47.5, 49.5 and 50, where the minimum stops the
    // overshoot.
    setPercent(std::min(percent() + _step, _localPercent));
    _step += kStepGrowth;
}

}  // namespace boardview
