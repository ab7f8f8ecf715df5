/*
 * Finds phone-side methods by a text key and runs them. define() and invoke() both build that key
 * with describe(), so the argument types and the kind of result choose the method. Calls run at
 * once, while answers to handlers wait in a queue until pump().
 */
#include "platform/bridge/native_bridge.h"

#include "core/log.h"

namespace platform {
namespace {

constexpr std::string_view kStringType = "Ljava/lang/String;";

}  // namespace

bool NativeBridge::call(std::string_view className, std::string_view method, const BridgeArguments& arguments) {
    // A method without a result yields an empty string, which still counts as success; only a
    // missing method gives false.
    return invoke(className, method, arguments, false).has_value();
}

std::optional<std::string> NativeBridge::callForString(std::string_view className, std::string_view method,
                                                       const BridgeArguments& arguments) {
    return invoke(className, method, arguments, true);
}

// Never runs the handler directly, so code after the original call finishes first even when the
// phone side answers within it.
void NativeBridge::answer(BridgeHandler handler, std::string payload) {
    if (handler) _answers.post([handler = std::move(handler), payload = std::move(payload)] { handler(payload); });
}

// Integers and handlers both become "I", so two methods that differ only in that share a key, and
// the later define() replaces the earlier.
std::string NativeBridge::describe(std::string_view className, std::string_view method,
                                   const BridgeArguments& arguments, bool returnsString) {
    std::string parameters;
    // A handler travels as an integer handle.
    for (const auto& argument : arguments)
        parameters += std::holds_alternative<std::string>(argument) ? kStringType : "I";
    return fmt::format("{}.{}({}){}", className, method, parameters, returnsString ? kStringType : "V");
}

std::optional<std::string> NativeBridge::invoke(std::string_view className, std::string_view method,
                                                const BridgeArguments& arguments, bool returnsString) {
    if (_observer) _observer(className, method, arguments);
    const std::string description = describe(className, method, arguments, returnsString);
    const auto found = _methods.find(description);
    if (found == _methods.end()) {
        core::log("native bridge: no method {}", description);
        return std::nullopt;
    }
    const Method body = found->second;  // It may replace itself.
    return body(arguments);
}

}  // namespace platform
