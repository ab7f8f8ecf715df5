/*
 * Builds the board that popups stand on, and the insets and cards that lie in it, choosing each
 * picture by skin. The constructor draws ribbon, sprig and close button as the look and title ask.
 * The close button has no action until onClose hands it one.
 */
#include "ui/kit/panel.h"

#include <algorithm>

#include "engine/scene/sprite.h"
#include "res/ui.h"
#include "ui/kit/buttons.h"
#include "ui/kit/placing.h"

namespace ui {
namespace {

constexpr float kRibbonHeight = 92;
constexpr float kMaxRibbonWidth = 420;
/// What the ribbon leaves free of the panel's width, for the close button.
constexpr float kRibbonMargins = 110;
/// How much of the ribbon's width its tails and edges take.
constexpr float kRibbonEnds = 112;
// The ribbon's middle lies this far below the top edge, so its lower edge is at 12 + 46 = 58,
// within Panel::kTitleDepth. If this or the height grows, that constant must follow, since top()
// counts on it.
constexpr float kRibbonDrop = 12;
constexpr engine::Vec2 kTitlePlace{0, 9};
constexpr engine::Vec2 kHardMarkPlace{0, 62};
constexpr engine::Vec2 kCloseFromCorner{-22, -20};
// Tucked into the corner, so that it stays clear of whatever stands beside a wide panel.
constexpr engine::Vec2 kSprigFromCorner{30, -34};
constexpr float kSprigTilt = -35;
constexpr float kTitleSize = 38;
constexpr engine::Color kTitleEdge = engine::Color::hex(0x0a5a5c);
constexpr engine::Color kHardTitleEdge = engine::Color::hex(0x47207f);

std::string_view bySkin(Skin skin, std::string_view normal, std::string_view hard) {
    return skin == Skin::hard ? hard : normal;
}

}  // namespace

Panel::Panel(engine::Size size, std::string_view title, const PanelLook& look)
    : NineSlice(bySkin(look.skin, res::STARTSCALE9BACK, res::STARTSCALE9BACK_DIFFI), size) {
    if (!title.empty()) addRibbon(title, look);
    if (!title.empty() && look.skin == Skin::normal) {
        // Places are measured from the panel's middle, so `at` with -0.5 and 0.5 is the upper left
        // corner.
        addPicture(*this, size.at({-0.5F, 0.5F}) + kSprigFromCorner, res::SPRIG).setRotation(kSprigTilt);
    }
    if (!look.closeButton) return;
    // Half the size, measured from the middle, is the upper right corner: a panel of 566 by 660
    // has it at (283, 330) and the button at (261, 310).
    _closeButton = &addIconButton(*this, size.center() + kCloseFromCorner, res::STARTCLOSE, {});
    _closeButton->setButtonExtended(true);
    // Keeps the button above children that are added later with the default order.
    _closeButton->setZOrder(1);
}

void Panel::addRibbon(std::string_view title, const PanelLook& look) {
    const bool isHard = look.skin == Skin::hard;
    // A panel 566 wide gets the full 420, which leaves 308 for the title; one 400 wide gets 290
    // and leaves 178.
    const float ribbonWidth = std::min(width() - kRibbonMargins, kMaxRibbonWidth);
    auto& ribbon = addFrame(*this, {0, height() / 2 - kRibbonDrop}, bySkin(look.skin, res::RIBBON, res::RIBBON_DIFFI),
                            {ribbonWidth, kRibbonHeight});
    if (isHard && look.hardMark) addPicture(ribbon, kHardMarkPlace, res::HARD_DIFFI);
    const TextLook titleLook = kOutlined.sized(kTitleSize).outlined(isHard ? kHardTitleEdge : kTitleEdge);
    addText(ribbon, kTitlePlace, title, titleLook.fitting(ribbonWidth - kRibbonEnds));
}

void Panel::onClose(Callback callback) {
    // For a panel without a close button the callback is dropped.
    if (_closeButton) _closeButton->setTouchEndCallBack(std::move(callback));
}

// The skin is not taken from the parent, so on a hard panel the caller has to pass it again, as
// for addCard.
engine::NineSlice& addInset(engine::Node& parent, engine::Vec2 at, engine::Size size, Skin skin) {
    return addFrame(parent, at, bySkin(skin, res::INSET, res::INSET_DIFFI), size);
}

engine::NineSlice& addCard(engine::Node& parent, engine::Vec2 at, engine::Size size, Skin skin) {
    return addFrame(parent, at, bySkin(skin, res::ROW, res::ROW_DIFFI), size);
}

}  // namespace ui
