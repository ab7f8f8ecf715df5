/*
 * Turns statement text into words and options, and loop heads into sets of variables. Both start
 * from a split that respects double quotes but keeps them in the pieces, because later steps still
 * need to see them: parse to tell a quoted word from an option, and bindRow to split a row at its
 * commas. Quotes are removed last, when a value is stored.
 */
#include "assets/source/line.h"

#include <algorithm>
#include <utility>

#include "assets/support/error.h"
#include "core/text.h"

namespace assets {
namespace {

/// Splits at any of `separators` outside double quotes; the quotes stay and empty words go.
Words splitOutsideQuotes(std::string_view text, std::string_view separators) {
    // Starts with one empty word, so that back() is valid from the first character.
    Words words(1);
    bool quoted = false;
    for (const char character : text) {
        if (character == '"') quoted = !quoted;
        if (quoted || separators.find(character) == separators.npos) {
            words.back() += character;
        } else {
            words.emplace_back();
        }
    }
    if (quoted) fail("a quote is not closed");
    // Drops what repeated separators leave behind. A written "" is still two quote characters
    // here, so it survives and later becomes an empty value.
    std::erase(words, "");
    return words;
}

Words splitAtBlanks(std::string_view text) {
    return splitOutsideQuotes(text, " \t\r\n");
}

std::string unquote(std::string word) {
    std::erase(word, '"');
    return word;
}

/// "2..4" is the rows 2, 3 and 4; anything else is one row.
Words expandRange(const std::string& row) {
    const auto dots = row.find("..");
    const auto first = core::parseNumber(row.substr(0, dots));
    // Text before the dots that is no number makes this a plain row, but after a number the end
    // must be one too, so "2..x" fails. "4..2" gives no rows at all.
    if (dots == row.npos || !first) return {row};
    const int from = static_cast<int>(*first);
    const int to = static_cast<int>(toNumber(row.substr(dots + 2)));
    Words rows;
    for (int value = from; value <= to; ++value) rows.push_back(std::to_string(value));
    return rows;
}

Variables bindRow(const Words& names, const std::string& row, Variables variables) {
    // A single name takes the row whole, commas included. With two names, the row x,"1,2" gives x
    // and 1,2.
    const Words values = names.size() == 1 ? Words{row} : splitOutsideQuotes(row, ",");
    if (values.size() != names.size()) fail("'{}' should have {} values", row, names.size());
    for (std::size_t i = 0; i < names.size(); ++i) variables[names[i]] = unquote(values[i]);
    return variables;
}

}  // namespace

Line Line::parse(std::string_view text, std::string where) {
    Line line{std::move(where), {}, {}};
    for (const std::string& word : splitAtBlanks(text)) {
        const auto keyEnd = std::ranges::find_if_not(word, isNameCharacter);
        // A word that begins with a quote has no key in front, so "a=b" in quotes stays a word. In
        // a=b=c the key is a and the value is b=c.
        if (keyEnd != word.begin() && keyEnd != word.end() && *keyEnd == '=') {
            line.options[{word.begin(), keyEnd}] = unquote({keyEnd + 1, word.end()});
        } else {
            line.words.push_back(unquote(word));
        }
    }
    return line;
}

const std::string& Line::word(std::size_t index) const {
    if (index >= words.size()) fail("the line needs at least {} words", index + 1);
    return words[index];
}

bool Line::hasFlag(std::string_view flag) const {
    return std::ranges::find(words, flag) != words.end();
}

std::string Line::text(std::string_view option, std::string_view fallback) const {
    return has(option) ? lookUp(options, option) : std::string(fallback);
}

double Line::number(std::string_view option, double fallback) const {
    return has(option) ? toNumber(text(option)) : fallback;
}

void Line::allowFlags(std::size_t fixed, std::initializer_list<std::string_view> flags) const {
    for (std::size_t i = fixed; i < words.size(); ++i) {
        if (std::ranges::find(flags, words[i]) == flags.end()) fail("unexpected '{}'", words[i]);
    }
}

void Line::allowOptions(std::initializer_list<std::string_view> known) const {
    for (const auto& option : options) {
        if (std::ranges::find(known, option.first) == known.end()) fail("unknown option '{}'", option.first);
    }
}

std::vector<Variables> loopTurns(std::string_view head, const Variables& outer) {
    const Words words = splitAtBlanks(head);
    const auto in = std::ranges::find(words, "in");
    if (in == words.begin() || in == words.end()) fail("a loop reads 'for NAMES in ROWS'");
    const Words names(words.begin(), in);
    std::vector<Variables> turns;
    for (auto rows = in + 1; rows != words.end(); ++rows) {
        // Each turn gets its own copy of the outer variables, so what one turn sets is not seen by
        // the next.
        for (const std::string& row : expandRange(*rows)) turns.push_back(bindRow(names, row, outer));
    }
    return turns;
}

}  // namespace assets
