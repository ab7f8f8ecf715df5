#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace server {

class Call;
struct Settings;

struct Route {
    enum class Body { form, json };

    std::string_view folder;
    std::string_view name;
    std::string (*answer)(Call& call);
    Body body = Body::form;
};

/// The endpoint that takes posts to `path`, or null.
const Route* findRoute(std::string_view path);
/// The picture, patch or signature that is served at `path`.
std::optional<std::filesystem::path> findDownload(const Settings& settings, std::string_view path);

}  // namespace server
