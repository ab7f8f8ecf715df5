/*
 * Presents an event's rules either as one numbered text in a scrolling box or as a popup of
 * picture cards. numberedRules prepares text of the kind that addRulesBox shows, while
 * RuleCardsPopup numbers its own cards and fills them through fillRuleRow.
 */
#include "screens/events/common/rules.h"

#include <fmt/core.h>

#include "engine/widgets/scroll_view.h"
#include "res/ui.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace ui;

constexpr float kHeadingHeight = 50;
constexpr float kMargin = 20;
constexpr float kBottomMargin = 8;
constexpr TextLook kRuleLook = kBody.sized(21).left();
constexpr float kPictureSide = 84;
constexpr engine::Size kHelpPanelSize{560, 700};
constexpr engine::Size kRuleCardSize{490, 110};
constexpr float kRuleCardPitch = 118;

}  // namespace

std::string numberedRules(std::initializer_list<std::string_view> keys) {
    std::string words;
    int number = 0;
    // The line break goes before a paragraph, and only when there is text already, so two keys
    // give "1. ...", a break and "2. ..." with none at the end.
    for (const std::string_view key : keys)
        words += fmt::format("{}{}. {}", words.empty() ? "" : "\n", ++number, text(key));
    return words;
}

engine::Node& addRulesBox(engine::Node& parent, engine::Vec2 at, engine::Size size, std::string_view words) {
    auto& box = addInset(parent, at, size);
    addText(box, {0, (size.height - kHeadingHeight) / 2 - 4}, text(res::text::RULES), kHeading);

    auto& view = box.add<engine::ScrollView>(engine::Size{size.width, size.height - kHeadingHeight - kBottomMargin});
    view.setPosition(0, kBottomMargin);
    // With this much height the words are limited by the width alone, and the label's height then
    // tells how long the content must be.
    constexpr float kAnyHeight = 10'000;
    auto& label = addText(view.content(), {}, words, kRuleLook.within({size.width - 2 * kMargin, kAnyHeight}));
    view.setContentLength(label.height() + kBottomMargin);
    // The label is placed by its middle: one 200 high sits at 108 and fills 8 to 208, which is
    // exactly the content length.
    label.setPosition(kMargin, label.height() / 2 + kBottomMargin);
    return box;
}

void fillRuleRow(engine::Node& row, std::string_view picture, std::string_view words) {
    const float left = -row.width() / 2;
    // The words start 84 + 30 = 114 from the left, with the picture centred in that space. On a
    // card of 490 by 110 they get 362 by 94.
    const float wordsFrom = kPictureSide + 30;
    addPicture(row, {left + wordsFrom / 2, 2}, picture, kPictureSide);
    addText(row, {left + wordsFrom, 2}, words, kRuleLook.within({row.width() - wordsFrom - 14, row.height() - 16}));
}

RuleCardsPopup::RuleCardsPopup(std::span<const RuleCard> rules) {
    Panel& panel = addPanel(kHelpPanelSize, text(res::text::help));
    // The first card's top lies 10 below the panel's, and the pitch leaves 8 between cards. The
    // panel neither grows nor scrolls, so six rules would not fit its 700.
    float y = panel.top() - kRuleCardPitch / 2 - 6;
    int number = 0;
    for (const RuleCard& rule : rules) {
        fillRuleRow(addCard(panel, {0, y}, kRuleCardSize), rule.picture,
                    fmt::format("{}. {}", ++number, text(rule.key)));
        y -= kRuleCardPitch;
    }
}

}  // namespace screens
