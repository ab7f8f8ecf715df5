/*
 * Builds the blue medal button that leads to the ranking; its click handler holds `popup` by
 * reference, so the popup must outlive the button.
 */
#include "screens/events/copy/rank_button.h"

#include "res/events.h"
#include "ui/kit.h"

namespace screens {

using namespace ui;

NodeButton& addRankButton(engine::Node& parent, engine::Vec2 at, const PopLayer& popup) {
    const ButtonLook look{
        .text = text(res::text::Rank), .color = ButtonColor::blue, .size = kCopyButtonSize, .icon = res::MEDAL1};
    return addButton(parent, at, look, [&popup] {
        if (popup.isCloseEnable()) services().customManager.addLayerRank();
    });
}

}  // namespace screens
