#include "desktop/store/billing_box.h"

#include <string>

#include "player/store/catalogue.h"
#include "res/store.h"
#include "res/ui.h"
#include "ui/kit.h"
#include "ui/kit/money.h"

namespace desktop {

using namespace ui;

namespace {

/// What the phone's store sheet would call the product. A diamond row has an id of its own, and another in a sale;
/// packs of one price share theirs, so a pack is shown by its id.
std::string listingTitle(std::string_view productId) {
    for (const player::DiamondPack& pack : player::diamondConfig) {
        if (pack.itemId == productId || pack.extraItemId == productId) {
            return text(res::text::standin_billing_diamonds, pack.num);
        }
    }
    return std::string(productId);
}

}  // namespace

BillingBox::BillingBox(std::string_view productId, player::Cents price, OnLeave onLeave)
    : StandInBox(std::move(onLeave)) {
    Panel& panel = addPanel({560, 470}, text(res::text::standin_billing_title));

    auto& receipt = addInset(panel, {0, 84}, {470, 140});
    addPicture(receipt, {-168, 0}, res::STANDIN_CART);
    addText(receipt, {-100, 30}, listingTitle(productId), kBody.sized(24).fitting(315).left());
    addText(receipt, {-100, -20}, priceText(price), kHeading.sized(46).left());
    addText(panel, {0, -44}, text(res::text::standin_billing_help), kBody.sized(24).within({470, 90}));

    const float buttonY = panel.bottom() + 62;
    addButton(panel, {-118, buttonY}, {.text = text(res::text::cancel), .color = ButtonColor::blue},
              [this] { removeFromParent(); });
    addButton(panel, {118, buttonY}, {.text = text(res::text::buy), .color = ButtonColor::orange},
              [this] { complete(); });
}

}  // namespace desktop
