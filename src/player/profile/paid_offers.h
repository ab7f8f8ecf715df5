#pragma once

#include <deque>
#include <string>
#include <string_view>

namespace player {

class Archive;

/// The offers of other games whose diamonds this profile has been paid, kept with the diamonds in the same save, so
/// that a claim pays once whatever the preferences beside it hold. An offer is kept by the MD5 of its id, which is as
/// short whatever the offer server calls its offers.
class PaidOffers {
public:
    void reset() { _paid.clear(); }
    void serialize(Archive& archive);

    bool contains(std::string_view aid) const;
    /// Notes an offer whose diamonds are paid in this frame; the payment saves. Past the most offers that a player can
    /// have started, the oldest is forgotten.
    void add(std::string_view aid);

private:
    std::deque<std::string> _paid;
};

}  // namespace player
