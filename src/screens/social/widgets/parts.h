#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "player/profile/player_info.h"
#include "ui/kit/text.h"

/// Small things that the screens about other players share.
namespace screens {

bool isOwn(const player::PlayerInfo& card);

/// The player's name, or "Me" for the own card, cut short with dots to `width`.
ui::MyLabel& addPlayerName(engine::Node& parent, engine::Vec2 at, const player::PlayerInfo& card, float width,
                           const ui::TextLook& look = ui::kPlayerName.left());

/// A picture that turns for ever.
engine::Node& addSpinner(engine::Node& parent, engine::Vec2 at, std::string_view picture, float side);

/// What stands in for an empty list: an illustration with a line or two under it.
engine::Node& addEmptyNotice(engine::Node& parent, engine::Vec2 at, std::string_view picture, std::string_view words);

}  // namespace screens
