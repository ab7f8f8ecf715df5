/*
 * Turns a result's target counters into a row of marked icons, and reads a counter's number as
 * what is still left to do, so zero or less is met.
 */
#include "screens/level/result/target_results.h"

#include "screens/level/target_row.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace ui;

constexpr engine::Size kCellSize{104, 100};
constexpr float kIconSide = 72;
constexpr float kRaisedBy = 12;
constexpr engine::Vec2 kMarkPlace{28, -18};
constexpr engine::Vec2 kShortfallPlace{0, -39};
constexpr TextLook kShortfallLook = kHeading.sized(21).colored(ink::kRed).fitting(kCellSize.width);

std::string shortfallOf(const board::TargetCounter& target) {
    // Webs grow back, so only what is left of them means anything.
    if (target.type == core::Obs::spidernetwhite) return std::to_string(target.number);
    // A done() of 7 out of 10 reads "7/10".
    return fmt::format("{}/{}", target.done(), target.totalCount);
}

}  // namespace

void addTargetResults(engine::Node& inset, const board::LevelResult& result) {
    engine::Node& row = addGroup(inset, {});
    for (const board::TargetCounter& target : result.targets) {
        const bool isMet = target.number <= 0;
        engine::Node& cell = addGroup(row, {}, kCellSize);
        // After a loss every icon is raised from 2 to 12 to make room for the shortfall, met
        // targets included, so the icons stay level.
        engine::Node& icon = addTargetIcon(cell, {0, result.victory ? 2 : kRaisedBy}, target.type, kIconSide);
        addPicture(icon, kMarkPlace, isMet ? res::TICK : res::CROSSEND, 40);
        if (!isMet && !result.victory) addText(cell, kShortfallPlace, shortfallOf(target), kShortfallLook);
    }
    // In an inset 456 wide, four cells of 104 take 416 and fit, while five take 520 and have to be
    // shrunk.
    shrinkToWidth(row, arrangeRow(row, 0), inset.width());
}

}  // namespace screens
