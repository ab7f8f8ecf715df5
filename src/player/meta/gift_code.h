#pragma once

#include <functional>
#include <string>

#include "player/profile/redeemed_codes.h"

namespace player {

class Services;

/// `used` is also a code whose goods this profile has had; `noRoom` a gift that would pass a most, which the server
/// keeps for this player to take again.
enum class GiftCodeResult { granted, incorrect, used, noRoom, networkError };

/// Asks the server what the code is worth and credits that, whether or not anybody still waits for the answer: the
/// whole gift or nothing of it, noted with the code and saved in the frame of the answer. `onDone` runs at once for a
/// malformed code and for one that the profile has been granted, and must look after its own lifetime.
void sendGiftCode(Services& player, const std::string& code, const std::function<void(GiftCodeResult)>& onDone);

}  // namespace player
