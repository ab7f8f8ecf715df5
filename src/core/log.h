#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace core {

/// Writes one line to the log: standard error, unless a LogRedirect lives on this thread.
void logLine(std::string_view line);

template <class... Args>
void log(fmt::format_string<Args...> format, Args&&... args) {
    logLine(fmt::format(format, std::forward<Args>(args)...));
}

/// Sends this thread's log lines to `sink` while it lives. The newest redirect wins; they may end in any order.
class LogRedirect {
public:
    using Sink = std::function<void(std::string_view line)>;

    explicit LogRedirect(Sink sink);
    ~LogRedirect();
    LogRedirect(const LogRedirect&) = delete;
    LogRedirect& operator=(const LogRedirect&) = delete;

private:
    Sink _sink;
};

}  // namespace core
