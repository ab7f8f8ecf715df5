/*
 * Draws a fill picture over a plate, with a caption on top. Progress changes the width of the
 * fill, not its scale, so its round ends keep their shape.
 */
#include "ui/widgets/progress_bar.h"

#include <fmt/core.h>

#include <algorithm>

#include "res/ui.h"
#include "ui/kit/placing.h"
#include "ui/kit/text.h"

namespace ui {
namespace {

constexpr float kEdge = 3;
/// As a share of the bar's height.
constexpr float kCaptionSize = 0.64F;

}  // namespace

ProgressBar::ProgressBar(engine::Size size, std::string_view fill) {
    setContentSize(size);
    setAnchor(engine::anchor::kCenter);
    setCascadeOpacity(true);
    setCascadeColor(true);
    addPill(*this, {}, res::PLATE, size);
    _fill = &add<engine::NineSlice>(fill);
    // In a bar 40 high the fill gets 34, so a picture 68 high is scaled by 0.5. The lower bound of
    // 1 prevents a division by zero.
    _fill->setScale((size.height - 2 * kEdge) / std::max(_fill->height(), 1.F));
    _fill->setAnchor(engine::anchor::kLeft);
    _fill->setPosition(kEdge, size.height / 2);
    _caption = &addText(*this, {}, "", kOutlined.sized(size.height * kCaptionSize).fitting(size.width - size.height));
    setFraction(0);
}

void ProgressBar::setFraction(float fraction) {
    // The least that shows is the two round ends together.
    const float full = (width() - 2 * kEdge) / _fill->scaleX();
    // The content size is in units before scaling. At scale 0.5 in a bar 206 wide, the width runs
    // from 68 for fraction 0 to 400 for 1, which shows as 200.
    _fill->setContentSize({engine::mix(_fill->height(), full, std::clamp(fraction, 0.F, 1.F)), _fill->height()});
    _fill->setVisible(fraction > 0);
}

void ProgressBar::setCaption(std::string_view caption) {
    _caption->setText(caption);
}

void ProgressBar::setProgress(int done, int total) {
    // A total of 0 or less counts as complete and is never divided by. The fill is clamped but the
    // caption is not: 7 of 5 shows a full bar and "7/5".
    setFraction(total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 1);
    setCaption(fmt::format("{}/{}", done, total));
}

}  // namespace ui
