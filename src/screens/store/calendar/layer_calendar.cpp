/*
 * Shows the pass as a header over a grid of days, with one button that follows the state of the
 * record. refresh throws away the contents of _sheet and builds them again, while the panel and
 * the button stay. _curDay holds the day that was last drawn, which lets update and claim notice
 * that the date has moved on. A successful claim ticks today's cell and closes the popup after a
 * short rest.
 */
#include "screens/store/calendar/layer_calendar.h"

#include "engine/events/events.h"
#include "frame/constants/event_names.h"
#include "player/services.h"
#include "player/store/calendar_info.h"
#include "res/store.h"
#include "screens/events/common/banner_pause.h"
#include "screens/store/banner_words.h"
#include "screens/store/calendar/calendar_cell.h"
#include "ui/kit.h"
#include "ui/kit/money.h"

namespace screens {
namespace {

using namespace ui;
using player::CalendarInfo;

constexpr engine::Size kPanelSize{570, 850};
constexpr engine::Vec2 kHeaderPlace{0, 302};
constexpr engine::Vec2 kCounterPlace{78, -22};
constexpr engine::Vec2 kGridPlace{0, -12};
constexpr engine::Size kGridSize{510, 496};
constexpr engine::Vec2 kCellPitch{82, 95};
constexpr int kColumns = 6;
constexpr engine::Vec2 kButtonPlace{0, -328};
constexpr engine::Size kButtonSize{246, 90};
constexpr engine::Vec2 kBadgePlace{190, -326};
constexpr float kBadgeTilt = 12;
/// How long the new tick rests before the popup closes.
constexpr float kTickRest = 0.2F;

CalendarInfo& pass() {
    return services().player.userData.getCalendarInfo();
}

// Counts in half pitches from the middle, so an even number of columns needs no special case. With
// thirty days in rows of six, day 0 lands at (-205, 190) and day 7 at (-123, 95). The number of
// days must be a multiple of kColumns, or the division drops the last row and the grid sits off
// centre.
engine::Vec2 getGridPos(int dayIndex) {
    constexpr int kRows = CalendarInfo::kDays / kColumns;
    const int column = dayIndex % kColumns;
    const int row = dayIndex / kColumns;
    return {static_cast<float>(2 * column + 1 - kColumns) * kCellPitch.x / 2,
            static_cast<float>(kRows - 1 - 2 * row) * kCellPitch.y / 2};
}

// The three texts match the three branches of tapMainButton: buy, claim, close.
std::string buttonText() {
    if (!pass().hasBuy()) return priceText(player::calendarConfig.cost);
    return text(pass().isClaimable() ? res::text::Claim : res::text::calendar_close);
}

}  // namespace

LayerCalendar::LayerCalendar()
    : _panel(addPanel(kPanelSize, text(res::text::calendar_title))),
      _sheet(addGroup(_panel, {})),
      _button(addBlankButton(_panel, kButtonPlace, kButtonSize, [this] { tapMainButton(); })) {
    refresh();
    keep(engine::events().on(frame::EVENT_PURCHASE_CALENDAR_FINISHED, [this](const auto&) { refresh(); }));
    scheduleUpdate();
}

void LayerCalendar::refresh() {
    _curDay = pass().getCurDay();
    _sheet.removeAllChildren();
    addHeader();
    addDays();
    // Goes by two records: an unbought pass alone does not bring the badge if the player has
    // purchases.
    if (!pass().hasBuy() && !services().player.userData.purchases.hasPurchased()) {
        addPicture(_sheet, kBadgePlace, res::AD_FREE).setRotation(kBadgeTilt);
    }
    restyleMainButton();
}

void LayerCalendar::addHeader() {
    engine::Sprite& header = addPicture(_sheet, kHeaderPlace, res::CALENDAR_BACK);
    if (pass().hasBuy()) {
        addBannerWords(header, text(res::text::calendar_come_daily), {});
        addCountdown(header, kCounterPlace, [] { return pass().getRemainTime(); }, {230, 38});
    } else {
        addBannerWords(header, text(res::text::calendar_pitch), text(res::text::calendar_pitch_help));
    }
}

void LayerCalendar::addDays() {
    engine::Node& grid = addInset(_sheet, kGridPlace, kGridSize);
    // refresh has just removed the old cells, so the old pointer must not outlive them.
    _today = nullptr;
    for (int day = 0; day < CalendarInfo::kDays; ++day) {
        const bool isToday = pass().hasBuy() && day == _curDay;
        CalendarCell& cell = placeAt(grid.add<CalendarCell>(day, isToday), getGridPos(day));
        if (isToday) _today = &cell;
        // Claimed is asked first, so that a past day with its gift taken gets a tick and not the
        // look of a missed one. Today unclaimed and the days ahead stay plain.
        if (pass().hasClaimed(day)) {
            cell.markClaimed();
        } else if (day < _curDay) {
            cell.markMissed();
        }
    }
}

void LayerCalendar::restyleMainButton() {
    restyleButton(_button, {.text = buttonText(), .size = kButtonSize});
}

void LayerCalendar::tapMainButton() {
    if (!isCloseEnable()) return;
    if (!pass().hasBuy()) return services().player.iapManager.buyCalendar();
    // Both arms of the conditional must be void, hence the cast on closeLayer's answer.
    pass().isClaimable() ? claim() : void(closeLayer());
}

void LayerCalendar::claim() {
    using namespace engine::act;
    if (pass().getCurDay() != _curDay) refresh();  // Midnight may have passed in this very tick.
    if (!pass().claim()) return;                   // The bag has no room for the gift, and the player is told.
    // Comes after the claim is recorded, since the text is read from the record.
    restyleMainButton();

    // Relies on a claimable day lying within the grid, as _today is null otherwise.
    engine::Node& tick = _today->markClaimed();
    tick.setScale(0);
    // The tick swells and settles over 0.65 seconds and rests for 0.2, so the popup closes 0.85
    // seconds after the claim.
    tick.run(sequence(actionModel::getScaleSteps({{0.2F, 1.2F}, {0.2F, 0.9F}, {0.15F, 1.1F}, {0.1F, 1}}),
                      after(kTickRest, [this] { closeLayer(); })));
}

void LayerCalendar::update(float) {
    // Run on every tick, so it rebuilds only when the day has moved forward.
    if (pass().getCurDay() > _curDay) refresh();
    // At exactly 0 the popup still stands; it goes once the time is below that.
    if (pass().getRemainTime() < 0) closeLayer();
}

void LayerCalendar::onEnter() {
    PopLayer::onEnter();
    // Taken on entering rather than in the constructor, so the banner is paused only while the
    // popup is on stage.
    keepUntilExit(pauseBanner());
}

void LayerCalendar::onExit() {
    PopLayer::onExit();
    services().customManager.updateMainFrameIcon();
}

}  // namespace screens
