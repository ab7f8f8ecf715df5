/*
 * Demangles a runtime type name and keeps what follows its last colon; without a colon, npos + 1
 * wraps to 0 and the whole name stays.
 */
#include "core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace core {

std::string className(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    // A failed demangling gives null, and the raw name is cut in the same way.
    const std::string_view qualified = readable ? readable.get() : type.name();
    return std::string(qualified.substr(qualified.rfind(':') + 1));
}

}  // namespace core
