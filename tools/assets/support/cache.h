#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "assets/support/files.h"

namespace assets {

/// SHA-256, in hexadecimal.
std::string digest(std::string_view bytes);

/// Results kept on disk under the digest of their recipe. Threads and build folders may share one.
class Cache {
public:
    explicit Cache(Path folder) : _folder(std::move(folder)) {}

    /// What `make` gave for this recipe before, or what it gives now. The recipe must hold all that `make` reads,
    /// and a revision number to raise whenever the code behind `make` changes its result.
    std::string get(std::string_view recipe, const std::function<std::string()>& make) const;

private:
    Path _folder;
};

}  // namespace assets
