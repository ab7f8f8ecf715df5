#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

#include "core/server_limits.h"

namespace player {

class Archive;

inline constexpr std::size_t kMaxGiftCodeLength = 16;

/// What a gift code is made of: 1 to 16 digits, small letters or asterisks, none of which a form needs to escape.
bool isGiftCode(std::string_view code);

/// The gift codes whose goods this profile has been granted. The server answers a player's repeat of a code with the
/// same goods while it is among the latest that it has answered the player with, as many as this keeps: a kept code is
/// never asked again, so one let go of has had as many answers for others after it, and the server answers it as used.
class RedeemedCodes {
public:
    void reset() { _codes.clear(); }
    void serialize(Archive& archive);

    bool contains(std::string_view code) const;
    /// Notes a code whose goods are granted in this frame; the grant saves. Past the bound the oldest is forgotten.
    void add(const std::string& code);

private:
    std::deque<std::string> _codes;
};

}  // namespace player
