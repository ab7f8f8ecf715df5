/*
 * Hands RuleCardsPopup five pairs of picture and text key; the table is constexpr at namespace
 * scope, so it exists before and after the popup.
 */
#include "screens/events/easter/layer_easter_help.h"

#include "res/board.h"
#include "res/easter.h"
#include "res/ui.h"

namespace screens {
namespace {

constexpr RuleCard kRules[] = {
    {res::EGG, res::text::redeemHelp1},    {res::GIFTICON, res::text::redeemHelp2},
    {res::CLOCK, res::text::redeemHelp3},  {res::EASTER_ICON, res::text::redeemHelp4},
    {res::MYEGGS, res::text::redeemHelp5},
};

}  // namespace

LayerEasterHelp::LayerEasterHelp() : RuleCardsPopup(kRules) {}

}  // namespace screens
