#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace assets {

using Variables = std::map<std::string, std::string, std::less<>>;

/// The value of a variable that must be set.
const std::string& lookUp(const Variables& variables, std::string_view name);

/// Fills in `$name`, `${name}`, `${name^}`, `${colour:+30}`, `$(arithmetic)` and `$$`.
std::string substitute(std::string_view text, const Variables& variables);

}  // namespace assets
