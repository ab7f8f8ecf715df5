/*
 * Redirects the log into a list for as long as the object lives, for tests to search.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/log.h"

namespace support {

/// Collects this thread's log lines while it lives.
class LogCapture {
public:
    const std::vector<std::string>& lines() const { return _lines; }
    bool contains(std::string_view text) const {
        return std::ranges::any_of(_lines, [text](const std::string& line) { return line.find(text) != line.npos; });
    }

private:
    std::vector<std::string> _lines;
    // Comes after _lines, so the list exists before the first line arrives and until the
    // redirection ends.
    core::LogRedirect _redirect{[this](std::string_view line) { _lines.emplace_back(line); }};
};

}  // namespace support
