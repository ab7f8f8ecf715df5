#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "player/profile/player_info.h"
#include "ui/callback.h"
#include "ui/kit/text.h"

/// Small things that the screens about other players share.
namespace screens {

bool isOwn(const player::PlayerInfo& card);

/// The player's name, or "Me" for the own card, at most `width` wide: a little smaller if need be, or else cut short.
ui::MyLabel& addPlayerName(engine::Node& parent, engine::Vec2 at, const player::PlayerInfo& card, float width,
                           const ui::TextLook& look = ui::kPlayerName.left());

/// "Level 12", starting at `at` and at most `width` wide.
void addLevelLine(engine::Node& parent, engine::Vec2 at, const player::PlayerInfo& card, float width);

/// Lets a tap anywhere on the tile call back, with a click. A drag of the list around it is no tap.
void makeTappable(engine::Node& tile, ui::Callback onTap);
/// Gives the tile a tick box, and calls back for a tap on either. The box changes only by being made anew.
void makeTickable(engine::Node& tile, engine::Vec2 boxAt, bool isTicked, ui::Callback onTap);

/// A picture that turns for ever.
engine::Node& addSpinner(engine::Node& parent, engine::Vec2 at, std::string_view picture, float side);

/// What stands in for an empty list: an illustration with a line or two under it.
engine::Node& addEmptyNotice(engine::Node& parent, engine::Vec2 at, std::string_view picture, std::string_view words);

}  // namespace screens
