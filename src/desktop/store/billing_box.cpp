/*
 * Lays out the box that confirms a pretend purchase: a receipt inset with picture, title and
 * price, a help line and two buttons. The two ways out differ: Cancel only removes the box from
 * its parent, while Buy goes through complete(). The leave callback is handed on to the base
 * class.
 */
#include "desktop/store/billing_box.h"

#include "res/store.h"
#include "res/ui.h"
#include "ui/kit.h"
#include "ui/kit/money.h"

namespace desktop {

using namespace ui;

BillingBox::BillingBox(std::string_view title, player::Cents price, OnLeave onLeave) : StandInBox(std::move(onLeave)) {
    Panel& panel = addPanel({560, 470}, text(res::text::standin_billing_title));

    auto& receipt = addInset(panel, {0, 84}, {470, 140});
    addPicture(receipt, {-168, 0}, res::STANDIN_CART);
    addText(receipt, {-100, 30}, title, kBody.sized(24).fitting(315).left());
    addText(receipt, {-100, -20}, priceText(price), kHeading.sized(46).left());
    addText(panel, {0, -44}, text(res::text::standin_billing_help), kBody.sized(24).within({470, 90}));

    // Measured from the panel's bottom edge, so the button row follows a change of the panel's
    // height.
    const float buttonY = panel.bottom() + 62;
    addButton(panel, {-118, buttonY}, {.text = text(res::text::cancel), .color = ButtonColor::blue},
              [this] { removeFromParent(); });
    addButton(panel, {118, buttonY}, {.text = text(res::text::buy), .color = ButtonColor::orange},
              [this] { complete(); });
}

}  // namespace desktop
