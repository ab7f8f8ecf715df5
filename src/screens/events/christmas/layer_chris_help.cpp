#include "screens/events/christmas/layer_chris_help.h"

#include <fmt/core.h>

#include "res/board.h"
#include "res/christmas.h"
#include "res/ui.h"
#include "screens/events/common/rules.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace ui;

constexpr engine::Size kPanelSize{560, 700};
constexpr engine::Size kCardSize{490, 110};
constexpr float kCardPitch = 118;

struct Rule {
    std::string_view picture;
    std::string_view key;
};

constexpr Rule kRules[] = {
    {res::HAT, res::text::chris_rule_1},    {res::AVAILABLEBELL, res::text::chris_rule_2},
    {res::CLOCK, res::text::chris_rule_3},  {res::CHRISDEER, res::text::chris_rule_4},
    {res::MEDAL1, res::text::chris_rule_5},
};

}  // namespace

LayerChrisHelp::LayerChrisHelp() {
    Panel& panel = addPanel(kPanelSize, text(res::text::help));
    float y = panel.top() - kCardPitch / 2 - 6;
    int number = 0;
    for (const Rule& rule : kRules) {
        fillRuleRow(addCard(panel, {0, y}, kCardSize), rule.picture, fmt::format("{}. {}", ++number, text(rule.key)));
        y -= kCardPitch;
    }
}

}  // namespace screens
