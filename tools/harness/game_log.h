#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "core/log.h"

namespace harness {

/// Takes the log while it lives, and keeps its latest lines. With ZENTRIK_LOG set they go to standard error too.
class GameLog {
public:
    const std::deque<std::string>& lines() const { return _lines; }
    /// The number of lines that hold `text`.
    int count(std::string_view text) const;
    bool contains(std::string_view text) const { return count(text) > 0; }
    void clear() { _lines.clear(); }

    /// The lines about uncaught errors and missing texts since the last call.
    std::vector<std::string> takeErrors() { return std::exchange(_errors, {}); }

private:
    void add(std::string_view line);

    std::deque<std::string> _lines;
    std::vector<std::string> _errors;
    core::LogRedirect _redirect{[this](std::string_view line) { add(line); }};
};

}  // namespace harness
