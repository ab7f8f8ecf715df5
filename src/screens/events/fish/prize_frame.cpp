/*
 * Builds a prize card from a frame, an inset and an empty group that the caller fills with the
 * prize. The heading, target and note are separate children that their setters put in, so none of
 * them shows until its setter has run. The claim arrow stands apart from the card and can go on
 * another node as well.
 */
#include "screens/events/fish/prize_frame.h"

#include "res/board.h"
#include "res/ui.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace ui;
using namespace engine::act;

constexpr float kHeadingY = 112;
constexpr float kInsetHeight = 138;
constexpr float kTargetY = -62;
constexpr engine::Size kTargetSize{150, 42};
constexpr float kNoteY = -108;
constexpr engine::Size kNoteRoom{236, 40};
constexpr engine::Vec2 kBob{-4, -4};
constexpr float kBobSeconds = 0.6F;

}  // namespace

PrizeFrame::PrizeFrame() {
    setContentSize(kSize);
    setAnchor(engine::anchor::kCenter);
    addFrame(*this, {}, res::STARTSCALE9BACK, kSize);
    addInset(*this, {0, kPrizePlace.y - 8}, {kSize.width - 40, kInsetHeight});
    _room = &addGroup(*this, {});
}

void PrizeFrame::setHeading(std::string_view words) {
    if (_heading) _heading->removeFromParent();
    _heading = &addText(*this, {0, kHeadingY}, words, kHeading.sized(25).fitting(kSize.width - 60));
}

// Takes the old plate out before the new one goes in. The icon and the count hang on the plate, so
// they leave with it and a second call does not stack two counts.
void PrizeFrame::setTarget(int fish) {
    if (_target) _target->removeFromParent();
    auto& plate = addPill(*this, {0, kTargetY}, res::PLATE, kTargetSize);
    addIconCount(plate, {0, 0}, res::FISH, std::to_string(fish), kOutlined.sized(24));
    _target = &plate;
}

void PrizeFrame::setNote(std::string_view words) {
    if (_note) _note->removeFromParent();
    _note = &addText(*this, {0, kNoteY}, words, kBody.sized(17).within(kNoteRoom));
}

engine::Node& addClaimArrow(engine::Node& parent, engine::Vec2 at) {
    auto& arrow = addPicture(parent, at, res::ICONARROW, 44);
    arrow.setRotation(135);
    // The second move is the exact reverse of the first, so each round of 1.2 s ends where it
    // began and the arrow does not drift.
    arrow.run(forever(sequence(easeInOut(moveBy(kBobSeconds, kBob)), easeInOut(moveBy(kBobSeconds, -kBob)))));
    return arrow;
}

}  // namespace screens
