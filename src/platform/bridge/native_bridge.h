#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/bridge/bridge_classes.h"
#include "platform/callback_queue.h"

namespace platform {

/// A function of the game that the phone side calls later with "true", "false" or JSON. An empty one,
/// `BridgeHandler()`, clears the handler that was set before.
using BridgeHandler = std::function<void(const std::string& payload)>;
using BridgeArgument = std::variant<std::string, std::int64_t, BridgeHandler>;
using BridgeArguments = std::vector<BridgeArgument>;

/// Static calls into the classes of the phone side. A method is known by class, name and signature; the signature
/// follows from the types of the arguments and of the result, and a call that matches no method fails.
class NativeBridge {
public:
    using Observer = std::function<void(std::string_view className, std::string_view method, const BridgeArguments&)>;

    /// Calls a method without a result. False when the call failed.
    bool call(std::string_view className, std::string_view method, const BridgeArguments& arguments = {});
    /// Calls a method with a string result. Absent when the call failed.
    std::optional<std::string> callForString(std::string_view className, std::string_view method,
                                             const BridgeArguments& arguments = {});

    /// For the phone side: supplies a method, in place of any with the same signature. `body` takes std::string,
    /// std::int64_t and BridgeHandler parameters, and returns nothing or a std::string.
    template <class Body>
    void define(std::string_view className, std::string_view method, Body body) {
        defineTyped(className, method, std::function(std::move(body)));
    }
    /// For the phone side: calls `handler`, unless it is empty, before the next frame.
    void answer(BridgeHandler handler, std::string payload);
    /// Runs the handlers that are due.
    void pump() { _answers.drain(); }

    /// Lets a test see every call, answered or not.
    void setObserver(Observer observer) { _observer = std::move(observer); }

private:
    using Method = std::function<std::string(const BridgeArguments&)>;

    template <class Result, class... Parameters>
    void defineTyped(std::string_view className, std::string_view method, std::function<Result(Parameters...)> body) {
        const BridgeArguments sample{BridgeArgument(std::decay_t<Parameters>())...};
        _methods[describe(className, method, sample, !std::is_void_v<Result>)] = [body](const BridgeArguments& given) {
            return apply(body, given, std::index_sequence_for<Parameters...>());
        };
    }

    template <class Result, class... Parameters, std::size_t... Index>
    static std::string apply(const std::function<Result(Parameters...)>& body, const BridgeArguments& arguments,
                             std::index_sequence<Index...>) {
        if constexpr (std::is_void_v<Result>) {
            body(std::get<std::decay_t<Parameters>>(arguments[Index])...);
            return {};
        } else {
            return body(std::get<std::decay_t<Parameters>>(arguments[Index])...);
        }
    }

    /// Class, method and signature, such as "a/B.c(Ljava/lang/String;I)V".
    static std::string describe(std::string_view className, std::string_view method, const BridgeArguments& arguments,
                                bool returnsString);
    std::optional<std::string> invoke(std::string_view className, std::string_view method,
                                      const BridgeArguments& arguments, bool returnsString);

    std::map<std::string, Method> _methods;
    CallbackQueue _answers;
    Observer _observer;
};

}  // namespace platform
