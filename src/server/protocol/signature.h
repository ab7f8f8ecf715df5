#pragma once

#include <string>
#include <string_view>

namespace server {

struct Settings;

/// The field `verify` of a request in which the player or account `id` uploads `data`.
std::string sign(const Settings& settings, std::string_view id, std::string_view data);
/// Compares in constant time.
bool isSignedBy(const Settings& settings, std::string_view id, std::string_view data, std::string_view signature);

}  // namespace server
