/*
 * Makes number labels from strips of digit pictures, choosing the strip by the value of Digits, so
 * a new style needs an entry at the same place in both lists.
 */
#include "boardview/hud/digits.h"

#include "core/numbers.h"
#include "engine/text/atlas_label.h"
#include "res/hud.h"
#include "res/ui.h"

namespace boardview {
namespace {

struct Strip {
    std::string_view picture;
    Size cell;
    // Negative values draw digits closer: a cell 40 wide with -8 advances by 32.
    float spacing;
    // The character in the strip's first cell. The tool strip begins with '/', which comes right
    // before '0' in ASCII, so its zero is the second cell.
    char first = '0';
};

/// In the order of Digits.
constexpr Strip kStrips[] = {
    {res::TIMENUMBER, {40, 52}, -8}, {res::HUDNUMBER, {18, 22}, -4}, {res::TARGETNUMBER, {24, 30}, -6},
    {res::EGGNUM, {28, 32}, -6},     {res::SCOREFLY, {26, 28}, -11}, {res::TOOLNUM, {22, 22}, -10, '/'},
};

}  // namespace

engine::AtlasLabel& addNumber(Node& parent, Digits digits, int number, int z) {
    const Strip& strip = kStrips[core::toInt(digits)];
    auto& label = parent.addAt<engine::AtlasLabel>(z, strip.picture, std::to_string(number), strip.cell, strip.first);
    label.setSpacing(strip.spacing);
    return label;
}

void setNumber(engine::AtlasLabel& label, int number) {
    label.setText(std::to_string(number));
}

}  // namespace boardview
