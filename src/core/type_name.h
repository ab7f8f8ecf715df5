#pragma once

#include <string>
#include <typeinfo>

namespace core {

/// The name of a class as its code spells it, without the namespaces and classes around it: "LayerSpin".
std::string className(const std::type_info& type);

}  // namespace core
