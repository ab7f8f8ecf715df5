/*
 * Fills a green button with the word for play and the energy price, laid out as one row.
 */
#include "screens/level/start/play_for_energy.h"

#include "player/profile/energy.h"
#include "ui/kit.h"

namespace screens {

using namespace ui;

engine::Node& addPlayForEnergy(engine::Node& button) {
    const TextLook lettering = letteringOf(ButtonColor::green, button.height());
    engine::Node& face = addGroup(button, {0, 5});
    addText(face, {}, text(res::text::play), lettering);
    IconCount& cost =
        addIconCount(face, {}, res::LIGHTNING, std::to_string(-player::Energy::kLevelCost), lettering.sized(32));
    // Leaves 44 points of the width free: on a button 300 wide the row gets at most 256.
    shrinkToWidth(face, arrangeRow(face, 14), button.width() - 44);
    return cost.icon();
}

}  // namespace screens
