#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <utility>

namespace assets {

/// A fault in the sources or the set-up; it ends the build with its message.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throw Error(fmt::format(format, std::forward<Args>(args)...));
}

/// Runs `work`, and puts `where` in front of the message of whatever it throws.
template <class Work>
auto within(const std::string& where, Work&& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        fail("{}: {}", where, error.what());
    }
}

}  // namespace assets
