/*
 * Builds a panel with a row per slot, where collected pieces are exchanged for a cake material.
 * addRow creates the widgets and keeps pointers to the badge and the button; showRow fills both
 * from the record, at first and again after each successful exchange.
 */
#include "screens/events/cake/layer_cake_exchange.h"

#include <fmt/core.h>

#include "res/cake.h"
#include "res/ui.h"
#include "screens/events/cake/cake_look.h"
#include "ui/kit.h"
#include "ui/widgets/circle_sprite.h"

namespace screens {
namespace {

using namespace ui;
using player::CakeInfo;

constexpr engine::Size kPanelSize{540, 800};
constexpr engine::Size kCardSize{480, 116};
constexpr float kFirstRowY = 272;
// Cards 116 high at this pitch leave gaps of 8. The fifth row lands at 272 - 4 * 124 = -224, short
// of the tip at -328.
constexpr float kRowPitch = 124;
constexpr engine::Vec2 kTipPlace{0, -328};
constexpr engine::Vec2 kBubblePlace{-170, 0};
constexpr float kBubbleSide = 100;
constexpr engine::Vec2 kArrowPlace{-78, 0};
constexpr engine::Vec2 kButtonPlace{106, 0};
constexpr engine::Size kButtonSize{236, 80};

// The collected number is not capped: 12 pieces at a rate of 5 read "12/5".
std::string countOf(int collected, int rate) {
    return fmt::format("{}/{}", collected, rate);
}

}  // namespace

LayerCakeExchange::LayerCakeExchange() : _record(cakeRecord()) {
    Panel& panel = addPanel(kPanelSize, text(res::text::cake_exchange));
    for (int slot = 1; slot <= CakeInfo::kSlots; ++slot) addRow(panel, slot);
    addText(panel, kTipPlace, text(res::text::cake_exchange_tip), kBody.sized(21).within({460, 54}));
}

void LayerCakeExchange::addRow(Panel& panel, int slot) {
    auto& card = addCard(panel, {0, kFirstRowY - kRowPitch * static_cast<float>(slot - 1)}, kCardSize);
    auto& bubble = addPicture(card, kBubblePlace, res::TOOLARMER, kBubbleSide);
    addPicture(bubble, {}, materialPicture(slot), kBubbleSide * 0.68F);
    Row& row = _rows.at(static_cast<std::size_t>(slot - 1));
    row.badge = &placeAt(bubble.add<CircleSprite>(), {kBubbleSide * 0.36F, kBubbleSide * 0.36F});
    addPicture(card, kArrowPlace, res::ICONARROW, 46).setRotation(180);
    // The slot is captured by value, because the click comes long after the constructor's loop
    // variable is gone. The button gets its text and icon from showRow, which needs both pointers
    // of the row set.
    row.button = &addButton(card, kButtonPlace, {.color = ButtonColor::blue, .size = kButtonSize},
                            [this, slot] { exchange(slot); });
    showRow(slot);
}

void LayerCakeExchange::showRow(int slot) {
    const Row& row = _rows.at(static_cast<std::size_t>(slot - 1));
    row.badge->setInfoNum(_record.getMaterialNumByType(slot));
    restyleButton(*row.button,
                  {.text = countOf(_record.getCollectionByType(slot), CakeInfo::getExchangeConfig(slot).rate),
                   .color = ButtonColor::blue,
                   .size = kButtonSize,
                   .icon = piecePicture(slot)});
}

void LayerCakeExchange::exchange(int slot) {
    // Clicks are dropped while the popup may not close.
    if (!isCloseEnable()) return;
    // Success redraws this row alone; a refusal leaves the rows as they are and shows a tip with
    // the piece that is short.
    if (_record.exchangeCollection(slot)) return showRow(slot);
    services().customManager.showTipWithSprite(
        std::make_unique<IconCount>(piecePicture(slot), text(res::text::cake_not_enough), kBody.sized(32)));
}

// Sends the news once per closing, whether or not anything was exchanged, so several exchanges
// lead to a single refresh of the popup beneath.
void LayerCakeExchange::CloseFunc() {
    PopLayer::CloseFunc();
    postCakeNews(CakeNews::refreshCount);
}

}  // namespace screens
