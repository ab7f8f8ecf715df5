#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace player {

class Services;

inline constexpr std::size_t kMaxGiftCodeLength = 16;

enum class GiftCodeResult { granted, incorrect, used, networkError };

/// Asks the server what the code is worth and credits that, whether or not anybody still waits for the answer.
/// `onDone` runs at once for a malformed code, and must look after its own lifetime.
void sendGiftCode(Services& player, const std::string& code, const std::function<void(GiftCodeResult)>& onDone);

}  // namespace player
