#pragma once

#include <string>
#include <string_view>

namespace frame {
class Services;
}

namespace desktop {

/// Stands in for the phone's Facebook service. The player signs in with any name; such an account has no picture and
/// no Facebook friends. Sharing and inviting only say that they are pretended.
void installFacebookStandIn(frame::Services& frame);

/// The decimal id of the account of that name, which is the same on every machine.
std::string facebookIdOf(std::string_view accountName);

}  // namespace desktop
