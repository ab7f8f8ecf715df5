/*
 * Evaluates arithmetic text by recursive descent, computing the value while it reads instead of
 * building a tree. Each level calls the one that binds tighter, from sum to product to factor, and
 * brackets lead back to sum. All levels eat from the front of the same remaining text, so a method
 * must leave it exactly behind what it used. Faults are thrown, and evaluate puts the whole
 * expression in front of the message.
 */
#include "assets/source/expression.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <random>

#include "assets/support/error.h"
#include "assets/support/words.h"

namespace assets {
namespace {

/// A number in [0, 1) that depends on `seed` alone, and is the same on every machine.
double scatter(double seed) {
    // The seed counts in thousandths: 1.5 seeds with 1500, while 1.0001 and 1.0002 both seed with
    // 1000 and give the same number. Plain division is used because the results of the standard
    // distributions may differ between libraries.
    std::mt19937 generator(static_cast<unsigned>(std::llround(seed * 1000)));
    return static_cast<double>(generator()) / 4294967296.0;
}

double call(std::string_view function, double argument) {
    constexpr double kRadians = std::numbers::pi / 180;
    if (function == "sin") return std::sin(argument * kRadians);
    if (function == "cos") return std::cos(argument * kRadians);
    if (function == "rand") return scatter(argument);
    fail("there is no function '{}'", function);
}

class Parser {
public:
    Parser(std::string_view text, const Variables& variables) : _rest(text), _variables(variables) {}

    double whole() {
        const double value = sum();
        // A take skips blanks even when it then fails, so trailing blanks are gone by now and what
        // is left is a real leftover, like the second 2 in "2 2".
        if (!_rest.empty()) fail("unexpected '{}'", _rest);
        if (!std::isfinite(value)) fail("the result is not a number");
        return value;
    }

private:
    bool take(char wanted) {
        while (_rest.starts_with(' ')) _rest.remove_prefix(1);
        if (!_rest.starts_with(wanted)) return false;
        _rest.remove_prefix(1);
        return true;
    }

    double sum() {
        for (double value = product();;) {
            if (take('+')) {
                value += product();
            } else if (take('-')) {
                value -= product();
            } else {
                return value;
            }
        }
    }

    double product() {
        for (double value = factor();;) {
            if (take('*')) {
                value *= factor();
            } else if (take('/')) {
                value /= factor();
            } else if (take('%')) {
                // The result has the sign of the left side: -7 % 3 is -1.
                value = std::fmod(value, factor());
            } else {
                return value;
            }
        }
    }

    double bracketed() {
        const double value = sum();
        if (!take(')')) fail("')' is missing");
        return value;
    }

    double factor() {
        if (take('-')) return -factor();
        if (take('+')) return factor();
        if (take('(')) return bracketed();
        return _rest.find_first_of("0123456789.") == 0 ? literal() : named();
    }

    double literal() {
        double value = 0;
        const auto result = std::from_chars(_rest.data(), _rest.data() + _rest.size(), value);
        if (result.ec != std::errc()) fail("'{}' is not a number", _rest);
        _rest = {result.ptr, _rest.end()};
        return value;
    }

    double named() {
        const std::string_view name(_rest.begin(), std::ranges::find_if_not(_rest, isNameCharacter));
        if (name.empty()) fail("a number is missing");
        _rest.remove_prefix(name.size());
        // Only a bracket makes a name a function, so a variable may be called sin as well.
        return take('(') ? call(name, bracketed()) : toNumber(lookUp(_variables, name));
    }

    std::string_view _rest;
    const Variables& _variables;
};

}  // namespace

double evaluate(std::string_view text, const Variables& variables) {
    return within(fmt::format("in $({})", text), [&] { return Parser(text, variables).whole(); });
}

}  // namespace assets
