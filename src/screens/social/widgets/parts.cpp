/*
 * Adds labels, tap areas, spinners and notices to nodes that the caller owns. isOwn settles which
 * card counts as the player's, and makeTickable builds on makeTappable.
 */
#include "screens/social/widgets/parts.h"

#include "player/services.h"
#include "res/social.h"
#include "ui/controls/simple_button.h"
#include "ui/kit.h"

namespace screens {

// Compares game ids and not objects, so a copy of the player's card is also their own.
bool isOwn(const player::PlayerInfo& card) {
    return card.getGameId() == ui::services().player.userData.identity.getId();
}

ui::MyLabel& addPlayerName(engine::Node& parent, engine::Vec2 at, const player::PlayerInfo& card, float width,
                           const ui::TextLook& look) {
    constexpr float kSmallestScale = 0.75F;
    auto& label = ui::addText(parent, at, isOwn(card) ? ui::text(res::text::me) : card.getName(), look);
    // The text is cut at four thirds of the width and then shrunk into it. For a width of 110 up
    // to about 147 is kept, which at a scale of 0.75 just fits. Shrinking first would leave
    // nothing to cut, and long names would become tiny.
    label.convertString(width / kSmallestScale);
    label.shrinkToFit({width, 0});
    return label;
}

void addLevelLine(engine::Node& parent, engine::Vec2 at, const player::PlayerInfo& card, float width) {
    const ui::TextLook look = ui::kBody.sized(19).colored(ui::ink::kTeal).fitting(width).left();
    ui::addText(parent, at, ui::text(res::text::level_info, card.getGameLevel()), look);
}

void makeTappable(engine::Node& tile, ui::Callback onTap) {
    auto& area = ui::placeAt(tile.add<ui::SimpleButton>(), {});
    // Takes the tile's size as it is now, so the tile must have its size before this call.
    area.setContentSize(tile.contentSize());
    area.setTouchEndCallBack([onTap = std::move(onTap)] {
        // The click comes before onTap, so it does not depend on what the callback does to the
        // tile or its screen.
        ui::services().audioManager.playAudioByKey(core::AudioType::CLICK);
        onTap();
    });
}

void makeTickable(engine::Node& tile, engine::Vec2 boxAt, bool isTicked, ui::Callback onTap) {
    engine::Node& box = ui::addPicture(tile, boxAt, res::CHECK_BOX);
    if (isTicked) ui::addPicture(box, {4, 4}, res::TICK);
    makeTappable(tile, std::move(onTap));
}

engine::Node& addSpinner(engine::Node& parent, engine::Vec2 at, std::string_view picture, float side) {
    constexpr float kTurnSeconds = 4;
    auto& spinner = ui::addPicture(parent, at, picture, side);
    // One full turn takes four seconds, repeated without end.
    spinner.run(engine::act::forever(engine::act::rotateBy(kTurnSeconds, 360)));
    return spinner;
}

engine::Node& addEmptyNotice(engine::Node& parent, engine::Vec2 at, std::string_view picture, std::string_view words) {
    auto& notice = ui::addGroup(parent, at);
    ui::addPicture(notice, {0, 44}, picture);
    ui::addText(notice, {0, -122}, words, ui::kBody.within({420, 76}));
    return notice;
}

}  // namespace screens
