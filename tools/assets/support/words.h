#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace assets {

using Words = std::vector<std::string>;

/// The pieces between separators, as strings of their own.
Words split(std::string_view text, char separator);

/// Whether `name` fits a shell pattern such as "spark*".
bool matches(const std::string& pattern, const std::string& name);

/// A letter, digit or underscore.
bool isNameCharacter(char character);

double toNumber(std::string_view text);

struct Pair {
    double x = 0;
    double y = 0;
};

/// Reads "x,y" (with that separator), or one number that stands for both.
Pair toPair(std::string_view text, char separator = ',');

}  // namespace assets
