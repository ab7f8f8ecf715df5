/*
 * Creates labels in a given look and writes countdowns. Plain and live texts both pass through
 * dress, which applies the look, and then through placeAt, which needs the label to be in its
 * parent already. A plain label gets its words once, while a live one keeps its source and
 * compares the words on every update. Countdowns are split into units here and put into words by a
 * localized template.
 */
#include "ui/kit/text.h"

#include <fmt/core.h>

#include <algorithm>

#include "frame/services.h"
#include "res/ui.h"
#include "ui/kit/placing.h"
#include "ui/services.h"

namespace ui {
namespace {

/// Both as shares of the font size.
constexpr float kOutlineWidth = 0.09F;
constexpr float kShadowDrop = 0.06F;

class LiveLabel : public MyLabel {
public:
    // The base class is initialized before the member, so source() is called while the function is
    // still there, and only then moved into _source.
    LiveLabel(std::function<std::string()> source, const TextLook& look)
        : MyLabel(source(), look.font, look.size), _source(std::move(source)) {
        scheduleUpdate();
    }

protected:
    void update(float) override {
        // The source runs every tick, so it should be cheap; the label is set again only when the
        // words differ.
        if (const std::string words = _source(); words != text()) setText(words);
    }

private:
    // Called for as long as the label lives, so whatever it captures must live as long.
    std::function<std::string()> _source;
};

engine::Vec2 anchorOf(engine::HAlign align) {
    if (align == engine::HAlign::center) return engine::anchor::kCenter;
    return align == engine::HAlign::left ? engine::anchor::kLeft : engine::anchor::kRight;
}

MyLabel& dress(MyLabel& label, const TextLook& look) {
    label.setTextColor(look.color);
    if (look.outline) {
        label.setOutline(*look.outline, look.size * kOutlineWidth);
        label.setShadow(*look.outline, {0, -look.size * kShadowDrop});
    }
    label.setAnchor(anchorOf(look.align));
    label.setAlignment(look.align);
    if (look.room.height > 0) label.setMaxLineWidth(look.room.width);
    label.shrinkToFit(look.room);
    return label;
}

}  // namespace

const frame::LocalizationManager& localization() {
    return services().frame.localization;
}

MyLabel& addText(engine::Node& parent, engine::Vec2 at, std::string_view words, const TextLook& look) {
    return placeAt(dress(parent.add<MyLabel>(words, look.font, look.size), look), at);
}

MyLabel& addLiveText(engine::Node& parent, engine::Vec2 at, std::function<std::string()> source, const TextLook& look) {
    return placeAt(dress(parent.add<LiveLabel>(std::move(source), look), look), at);
}

std::string countdownText(core::Seconds remaining, core::Seconds daysFrom, CountdownForm form) {
    using namespace core;
    const Seconds rest = std::max<Seconds>(remaining, 0);
    const auto twoDigits = [](Seconds count) { return fmt::format("{:02}", count); };
    // With 93784 s left and `daysFrom` at one day, this gives 02 hours beside 1 day; with
    // `daysFrom` at two days it gives 26 hours and no days. Two digits are a minimum, so 100 hours
    // or more are written in full. A `daysFrom` of 0 shows the days even when there are none.
    const std::string hours = twoDigits((rest < daysFrom ? rest : rest % kDay) / kHour);
    const std::string minutes = twoDigits(rest % kHour / kMinute);
    const std::string seconds = twoDigits(rest % kMinute);
    const bool named = form == CountdownForm::units;
    if (rest < daysFrom) {
        return ui::text(named ? res::text::endsformatstring_4 : res::text::endsformatstring_2, hours, minutes, seconds);
    }
    return ui::text(named ? res::text::endsformatstring_3 : res::text::endsformatstring_1, rest / kDay, hours, minutes,
                    seconds);
}

}  // namespace ui
