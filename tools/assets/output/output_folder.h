#pragma once

#include <map>
#include <mutex>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <string_view>

#include "assets/support/files.h"

namespace assets {

/// The resource folder being filled. Threads may share it.
class OutputFolder {
public:
    explicit OutputFolder(Path root);

    void write(const std::string& file, std::string_view bytes);

    /// Enters a resource in one section of `resources.json`.
    void list(const std::string& section, const std::string& name, const nlohmann::json& entry);

    /// Writes `resources.json`, and removes the files that earlier builds made and this one did not.
    void finish();

private:
    Path _root;
    std::mutex _mutex;
    std::set<Path> _written;
    std::map<std::string, std::map<std::string, std::string>> _sections;
};

}  // namespace assets
