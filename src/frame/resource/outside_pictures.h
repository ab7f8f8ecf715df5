#pragma once

#include <cstddef>

#include "core/server_limits.h"
#include "engine/graphics/pictures.h"

namespace frame {

/// The slots that pictures from outside the game fill, in points. A picture larger than its slot draws it, at the
/// largest scale that the game draws, is refused by its header before it is decoded (see engine::Pictures::outside).
/// The weekend sale's poster.
inline constexpr engine::Size kSalePosterSlot{620, 620};
/// The icon of another game, in its frame on a row of the list of offers.
inline constexpr engine::Size kOfferIconSlot{84, 84};
/// A player's photo, at its largest: the player's own in the settings.
inline constexpr engine::Size kPhotoSlot{91, 91};

/// What the pictures from outside that are in use may hold at once: the poster, an icon for each offer of the longest
/// list, and a photo for each friend of the longest list and for the player, each as large as its slot takes.
inline constexpr std::size_t kOutsidePictureBytes =
    engine::Pictures::decodedBytes(engine::Pictures::mostPixels(kSalePosterSlot)) +
    core::kMostOffers * engine::Pictures::decodedBytes(engine::Pictures::mostPixels(kOfferIconSlot)) +
    (core::kMostFriends + 1) * engine::Pictures::decodedBytes(engine::Pictures::mostPixels(kPhotoSlot));

}  // namespace frame
