#pragma once

#include <string_view>

#include "assets/source/variables.h"

namespace assets {

/// Works out `+ - * / %`, brackets, variables and the functions `sin`, `cos` (of degrees) and `rand`.
double evaluate(std::string_view text, const Variables& variables);

}  // namespace assets
