#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace core {

/// Why something failed, as one line that a person can act on.
struct Error {
    std::string message;
};

/// A value, or the reason why there is none. Result<> reports success alone: `return {};`.
template <class T = void>
class [[nodiscard]] Result {
public:
    Result(T value) : _content(std::move(value)) {}
    Result(Error error) : _content(std::move(error)) {}

    explicit operator bool() const { return _content.index() == 0; }
    T& operator*() & { return std::get<0>(_content); }
    const T& operator*() const& { return std::get<0>(_content); }
    T operator*() && { return std::get<0>(std::move(_content)); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }
    const Error& error() const { return std::get<1>(_content); }

private:
    std::variant<T, Error> _content;
};

template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Error error) : _error(std::move(error)) {}

    explicit operator bool() const { return !_error; }
    const Error& error() const { return _error.value(); }

private:
    std::optional<Error> _error;
};

}  // namespace core
