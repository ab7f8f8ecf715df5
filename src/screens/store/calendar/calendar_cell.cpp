/*
 * Draws a day's number, gift and amount when it is made. Whether the day was claimed or missed is
 * not kept here: the calendar says so afterwards through markClaimed or markMissed.
 */
#include "screens/store/calendar/calendar_cell.h"

#include "player/store/calendar_info.h"
#include "res/store.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace ui;

std::string_view getGiftByType(core::ToolType type) {
    // Coins have a picture chosen by hand. For other types value() throws if there is no reward
    // name, so every gift in the calendar needs one.
    return pictureOf(type == core::ToolType::coin ? player::RewardName::coin2 : player::rewardNameOf(type).value());
}

}  // namespace

CalendarCell::CalendarCell(int dayIndex, bool isToday) : NineSlice(res::ROW, kSize) {
    if (isToday) {
        addPicture(*this, {}, res::CALENDAR_CHOOSED);
        setZOrder(1);  // Its frame reaches over the neighbours.
    }
    // The config counts days from 1, the cell from 0: index 0 gets the gift of day 1 and shows
    // "1".
    const player::Goods gift = player::CalendarInfo::getConfig(dayIndex + 1);
    addPicture(*this, {3, 5}, getGiftByType(gift.type), 50);
    addText(*this, {-32, 33}, std::to_string(dayIndex + 1), kHeading.sized(15).left());
    addText(*this, {0, -26}, std::to_string(gift.count), kOutlined.sized(20).fitting(kSize.width - 10));
}

engine::Node& CalendarCell::markClaimed() {
    return addPicture(*this, {4, 6}, res::TICK, 58);
}

void CalendarCell::markMissed() {
    services().shaderManager.setChildNodeGLProgram(*this, ShaderKey::ButtonGray);
}

}  // namespace screens
