/*
 * Hands the shared rule-card popup a fixed table that pairs each picture with its text; the cards'
 * content is all that is set here.
 */
#include "screens/events/christmas/layer_chris_help.h"

#include "res/board.h"
#include "res/christmas.h"
#include "res/ui.h"

namespace screens {
namespace {

constexpr RuleCard kRules[] = {
    {res::HAT, res::text::chris_rule_1},    {res::AVAILABLEBELL, res::text::chris_rule_2},
    {res::CLOCK, res::text::chris_rule_3},  {res::CHRISDEER, res::text::chris_rule_4},
    {res::MEDAL1, res::text::chris_rule_5},
};

}  // namespace

LayerChrisHelp::LayerChrisHelp() : RuleCardsPopup(kRules) {}

}  // namespace screens
