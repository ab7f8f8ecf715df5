#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "core/server_limits.h"

namespace player {

class Archive;

/// The offers of other games whose diamonds this profile has been paid, kept with the diamonds in the same save, so
/// that a claim pays once whatever the preferences beside it hold. An offer is kept by the MD5 of its id (`core::md5`),
/// which is as short whatever the offer server calls its offers.
class PaidOffers {
public:
    void reset() { _paid.clear(); }
    void serialize(Archive& archive);

    /// As many marks as the offer lists of one player can name at once: the offers started (as many as are read back),
    /// the claims read back at a start, and the offers that start found paid among the started and moved to the claims.
    static constexpr std::size_t kMost = 3 * static_cast<std::size_t>(core::kMostOffers);

    bool contains(std::string_view aid) const;
    /// Notes an offer whose diamonds are paid in this frame; the payment saves. Past `kMost`, the oldest mark of an
    /// offer that no list names any more is forgotten, `isNamed` telling by the offer's id.
    void add(std::string_view aid, const std::function<bool(std::string_view digest)>& isNamed);

private:
    std::deque<std::string> _paid;
};

}  // namespace player
