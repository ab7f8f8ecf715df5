#include "screens/events/easter/layer_easter_help.h"

#include <fmt/core.h>

#include "res/board.h"
#include "res/easter.h"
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
    {res::EGG, res::text::redeemHelp1},    {res::GIFTICON, res::text::redeemHelp2},
    {res::CLOCK, res::text::redeemHelp3},  {res::EASTER_ICON, res::text::redeemHelp4},
    {res::MYEGGS, res::text::redeemHelp5},
};

}  // namespace

LayerEasterHelp::LayerEasterHelp() {
    Panel& panel = addPanel(kPanelSize, text(res::text::help));
    float y = panel.top() - kCardPitch / 2 - 6;
    int number = 0;
    for (const Rule& rule : kRules) {
        fillRuleRow(addCard(panel, {0, y}, kCardSize), rule.picture, fmt::format("{}. {}", ++number, text(rule.key)));
        y -= kCardPitch;
    }
}

}  // namespace screens
