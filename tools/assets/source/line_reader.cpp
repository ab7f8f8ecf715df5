/*
 * Expands a source file into plain statements. Reading strips comments and joins continued lines;
 * then the expander walks the lines in order and cuts out a whole block when a line opens one. A
 * body stays raw until it runs, so its variables are filled in anew on each loop turn or macro
 * use. The results and the macros are shared by the entire expansion, includes too, so a macro
 * must be defined before the line that uses it.
 */
#include "assets/source/line_reader.h"

#include <algorithm>
#include <span>
#include <utility>

#include "assets/support/error.h"

namespace assets {
namespace {

// The file itself and the loops count as levels too. A macro that uses itself ends here instead of
// overflowing the stack.
constexpr int kDeepestNesting = 32;

struct RawLine {
    Path file;
    int number = 0;
    std::string text;

    std::string where() const { return fmt::format("{}:{}", file.string(), number); }
    std::string keyword() const { return text.substr(0, text.find(' ')); }
    bool opensBlock() const { return keyword() == "for" || keyword() == "define"; }
};

using Block = std::span<const RawLine>;

/// Without its comment and the blanks around it.
std::string stripped(std::string text) {
    // Tabs must go first, since keyword() and the comment test look for spaces.
    std::ranges::replace(text, '\t', ' ');
    bool quoted = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '"') quoted = !quoted;
        // A blank or the end of the line must follow the mark, so a colour such as #ff0000 is not
        // cut off.
        if (!quoted && text[at] == '#' && (at + 1 == text.size() || text[at + 1] == ' ')) text.resize(at);
    }
    text.erase(text.find_last_not_of(" \r") + 1);
    return text.erase(0, text.find_first_not_of(' '));
}

std::vector<RawLine> readRawLines(const Path& file) {
    std::vector<RawLine> lines;
    int number = 0;
    for (const std::string& physical : split(readFile(file), '\n')) {
        ++number;
        const std::string text = stripped(physical);
        if (text.empty()) continue;
        if (lines.empty() || !lines.back().text.ends_with('\\')) {
            lines.push_back({file, number, text});
        } else {
            // The blank replaces the backslash, and the joined line keeps the number of its first
            // part.
            lines.back().text.back() = ' ';
            lines.back().text += text;
        }
    }
    return lines;
}

/// The lines between the first of `lines` and its `end`.
Block bodyOf(Block lines) {
    int depth = 0;
    for (std::size_t at = 0; at < lines.size(); ++at) {
        if (lines[at].opensBlock()) ++depth;
        // In the three lines "for", "x" and "end", the end is at 2, so the body is the 1 line
        // after the first. The caller adds 2 to the body's size to skip the outer lines as well.
        if (lines[at].text == "end" && --depth == 0) return lines.subspan(1, at - 1);
    }
    fail("{}: 'end' is missing", lines.front().where());
}

class Expander {
public:
    std::vector<Line> expandFile(const Path& file) {
        Variables variables;
        expand(readRawLines(file), variables);
        return std::move(_lines);
    }

private:
    struct Macro {
        Line head;  ///< "define NAME parameters...", whose options are parameters with defaults
        std::vector<RawLine> body;
    };

    void expand(Block lines, Variables& variables) {
        if (++_depth > kDeepestNesting) fail("macros or includes are nested too deeply");
        while (!lines.empty()) {
            const RawLine& line = lines.front();
            const Block body = line.opensBlock() ? bodyOf(lines) : Block();
            within(line.where(), [&] { run(line, body, variables); });
            lines = lines.subspan(line.opensBlock() ? body.size() + 2 : 1);
        }
        --_depth;
    }

    void run(const RawLine& raw, Block body, Variables& variables) {
        // Taken from the raw text because bodyOf finds blocks by it; a variable that holds "for"
        // must not start a loop that has no body.
        const std::string keyword = raw.keyword();
        const std::string text = substitute(raw.text, variables);
        Line line = Line::parse(text, raw.where());
        if (keyword == "for") {
            for (Variables& turn : loopTurns(text.substr(keyword.size()), variables)) expand(body, turn);
        } else if (keyword == "define") {
            _macros[line.word(1)] = {line, {body.begin(), body.end()}};
        } else if (keyword == "use") {
            use(line, variables);
        } else if (keyword == "set") {
            line.allowFlags(3, {});
            variables[line.word(1)] = line.word(2);
        } else if (keyword == "include") {
            // The variables go in by reference, so what the included file sets stays set here. A
            // loop turn or a macro works on a copy.
            expand(readRawLines(raw.file.parent_path() / line.word(1)), variables);
        } else if (!line.words.empty() || !line.options.empty()) {
            _lines.push_back(std::move(line));
        }
    }

    void use(const Line& call, Variables variables) {
        const auto found = _macros.find(call.word(1));
        if (found == _macros.end()) fail("there is no macro '{}'", call.word(1));
        // A copy, because the body may define the same macro again and so replace the entry while
        // it runs.
        const Macro macro = found->second;
        const Words& names = macro.head.words;
        if (call.words.size() != names.size()) fail("'{}' takes {} values", call.word(1), names.size() - 2);
        // Later writes win: defaults first, then the options of the call, then its positional
        // values.
        for (const auto& [name, value] : macro.head.options) variables[name] = value;
        for (const auto& [name, value] : call.options) variables[name] = value;
        for (std::size_t i = 2; i < names.size(); ++i) variables[names[i]] = call.words[i];
        expand(macro.body, variables);
    }

    std::vector<Line> _lines;
    std::map<std::string, Macro> _macros;
    int _depth = 0;
};

}  // namespace

std::vector<Line> readLines(const Path& file) {
    return Expander().expandFile(file);
}

}  // namespace assets
