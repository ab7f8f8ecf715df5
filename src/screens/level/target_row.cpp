/*
 * Builds a row of targets from the inside out: cells of an icon and its count come first, then the
 * row is spaced and shrunk as a whole.
 */
#include "screens/level/target_row.h"

#include "boardview/registries/object_manager.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace ui;

constexpr float kIconSide = 78;
constexpr float kCountGap = 6;
constexpr float kTargetGap = 30;
constexpr TextLook kCountLook = kOutlined.sized(36);

}  // namespace

engine::Node& addTargetIcon(engine::Node& parent, engine::Vec2 at, core::Obs kind, float side) {
    const auto picture = boardview::ObjectManager::getIconObjName(kind);
    // Without a picture an empty group of the same size holds the place, so callers still get a
    // node.
    return picture ? addPicture(parent, at, *picture, side) : addGroup(parent, at, {side, side});
}

void addTargetRow(engine::Node& parent, engine::Vec2 at, std::span<const board::Target> targets, float width) {
    engine::Node& row = addGroup(parent, at);
    for (const board::Target& target : targets) {
        engine::Node& cell = addGroup(row, {});
        addTargetIcon(cell, {}, target.type, kIconSide);
        if (target.type != core::Obs::fish) addText(cell, {}, std::to_string(target.count), kCountLook);
        // The first arrangement measures the cell for the outer row; the second places its
        // children again within the new size.
        cell.setContentSize({arrangeRow(cell, kCountGap), 0});
        arrangeRow(cell, kCountGap);
    }
    shrinkToWidth(row, arrangeRow(row, kTargetGap), width);
}

}  // namespace screens
