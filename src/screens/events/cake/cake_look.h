#pragma once

#include <string_view>

#include "player/events/cake_info.h"

namespace screens {

/// Posted by the cake's popups for the event popup beneath them, with a CakeNews.
inline constexpr std::string_view EVENT_CAKE_TIME = "EventCakeTime";
enum class CakeNews {
    /// The materials have changed.
    refreshCount,
    /// The cake that was made has been admired: the next one may come.
    makeNewCake,
};
void postCakeNews(CakeNews news);

/// The cake as it stands before it is made, or finished.
std::string_view getCake(player::CakeType type, bool isMade);
/// By slot, 1 to 5.
std::string_view materialPicture(int slot);
std::string_view piecePicture(int slot);

player::CakeInfo& cakeRecord();

}  // namespace screens
