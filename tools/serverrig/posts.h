#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "server/settings/settings.h"

namespace serverrig {

struct Post {
    std::string path;
    std::string body;
};

using Form = std::vector<std::pair<std::string_view, std::string>>;
using Ids = std::vector<std::string>;

/// Writes the requests that a game would send to a server with these settings.
class Posts {
public:
    explicit Posts(server::Settings settings) : _settings(std::move(settings)) {}

    /// To a game endpoint such as "p.php". Adds the field `game`.
    Post form(std::string_view endpoint, const Form& fields) const;
    /// One of the requests with the fields `userid` and `fuids`.
    Post toOthers(std::string_view endpoint, const std::string& userid, const Ids& others) const;
    Post profile(const std::string& userid, const std::string& name, int level) const;
    Post scores(const std::string& userid, const std::string& record) const;
    Post cloudCopy(const std::string& account, std::string_view save) const;
    Post eventScore(const std::string& userid, std::int64_t period, int score) const;
    Post contestScore(const std::string& userid, std::int64_t period, int score, int team) const;

private:
    Form scoreFields(const std::string& userid, std::int64_t period, int score) const;

    server::Settings _settings;
};

}  // namespace serverrig
