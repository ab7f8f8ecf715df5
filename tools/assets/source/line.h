#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "assets/source/variables.h"
#include "assets/support/words.h"

namespace assets {

/// One statement of a source file: its plain words, and its `key=value` options.
struct Line {
    std::string where;  ///< "file:number", for messages
    Words words;
    Variables options;

    static Line parse(std::string_view text, std::string where = {});

    /// A word that must be there.
    const std::string& word(std::size_t index) const;
    bool hasFlag(std::string_view flag) const;
    bool has(std::string_view option) const { return options.contains(option); }
    std::string text(std::string_view option, std::string_view fallback = "") const;
    double number(std::string_view option, double fallback) const;

    /// Fails on a word after the first `fixed` ones that is not among `flags`.
    void allowFlags(std::size_t fixed, std::initializer_list<std::string_view> flags) const;
    void allowOptions(std::initializer_list<std::string_view> known) const;
};

/// The head of a loop, "a b in x,1 y,2" or "i in 1..8", as one set of variables for each turn.
std::vector<Variables> loopTurns(std::string_view head, const Variables& outer);

}  // namespace assets
