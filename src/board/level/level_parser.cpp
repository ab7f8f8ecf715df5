/*
 * Turns the text of a level file into a LevelConfig. The text is cut into numbered lines of words,
 * and the parser takes them in turn, as one setting per line or as a grid with its block of rows.
 * Several grids may follow one another and add to the same lists, so a cell can get marks from
 * more than one. The helpers throw a Mistake at the first fault, and parseLevel makes it an error
 * that names the file and the line last reached.
 */
#include "board/level/level_parser.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <span>

#include "board/level/level_words.h"
#include "core/text.h"

namespace board {
namespace {

constexpr int kMaxHeight = 99;
// Fits an int, so the cast in numberOf loses nothing.
constexpr int kMaxNumber = 99'999'999;

using Words = std::span<const std::string_view>;

/// A line without its comment.
struct Line {
    int number = 0;
    // Views into the text given to parseLevel, which has to outlive them.
    std::vector<std::string_view> words;
};

/// Thrown inside the parser only; parseLevel adds the place.
struct Mistake {
    std::string what;
};

/// A word with the digits at its end taken off, as in "cabbage2".
struct Mark {
    std::string_view word;
    std::optional<int> number;
};

int numberOf(std::string_view word) {
    const auto number = core::parseInteger(word);
    if (!number || *number < 0 || *number > kMaxNumber) throw Mistake{fmt::format("'{}' is no count", word)};
    return static_cast<int>(*number);
}

Mark markOf(std::string_view text) {
    // "cabbage2" gives 7 here, so the word is "cabbage" and the number 2. For digits alone, npos +
    // 1 wraps round to 0 and the word is empty.
    const auto digits = text.find_last_not_of("0123456789") + 1;
    if (digits == text.size()) return {text, std::nullopt};
    return {text.substr(0, digits), numberOf(text.substr(digits))};
}

LevelWord kindOf(std::string_view word) {
    if (const auto kind = findLevelWord(word)) return *kind;
    throw Mistake{fmt::format("unknown kind '{}'", word)};
}

std::optional<Cell> beltStep(std::string_view word) {
    if (word == "<") return Cell{-1, 0};
    if (word == ">") return Cell{1, 0};
    // Up is +1, because y counts from the bottom row.
    if (word == "^") return Cell{0, 1};
    if (word == "v") return Cell{0, -1};
    return std::nullopt;
}

Words exactly(std::size_t count, Words values) {
    if (values.size() != count) throw Mistake{fmt::format("expected {} value(s), found {}", count, values.size())};
    return values;
}

/// Calls `take` with each word and the number after it.
template <class Take>
void forEachPair(Words values, Take take) {
    if (values.empty() || values.size() % 2 != 0) throw Mistake{"expected pairs of a kind and a number"};
    for (std::size_t i = 0; i < values.size(); i += 2) take(values[i], numberOf(values[i + 1]));
}

std::vector<Line> linesOf(std::string_view text) {
    std::vector<Line> lines;
    for (const std::string_view line : core::split(text, '\n')) {
        // Lines without words are kept: they end a grid and keep the numbering right. A line that
        // holds only a comment becomes such a line too.
        lines.push_back({static_cast<int>(lines.size()) + 1, core::words(line.substr(0, line.find("//")))});
    }
    return lines;
}

class LevelParser {
public:
    LevelConfig parse(std::span<const Line> lines) {
        while (!lines.empty()) {
            const Line& line = lines.front();
            lines = lines.subspan(1);
            if (line.words.empty()) continue;
            _line = line.number;
            if (line.words[0] == "grid") {
                // readGrid gets the lines after the "grid" line, and its result skips the rows
                // that it has used.
                lines = lines.subspan(readGrid(lines));
            } else {
                readSetting(line.words[0], Words(line.words).subspan(1));
            }
        }
        if (!_hasGrid) throw Mistake{"the level has no grid"};
        joinPortals();
        return _config;
    }

    int line() const { return _line; }

private:
    struct PortalEnds {
        std::optional<Cell> entry;
        std::optional<Cell> exit;
        // The line of the end read last, for the error about a portal with one end.
        int line = 0;
    };

    void readSetting(std::string_view key, Words values) {
        if (key == "moves") {
            _config.move = numberOf(exactly(1, values)[0]);
        } else if (key == "ragingox") {
            _config.extraType = numberOf(exactly(1, values)[0]);
        } else if (key == "stars") {
            std::ranges::transform(exactly(_config.starScore.size(), values), _config.starScore.begin(), numberOf);
        } else if (key == "target") {
            forEachPair(values, [&](auto word, int count) { _config.target.push_back({kindOf(word).type, count}); });
        } else if (key == "spawn") {
            forEachPair(values, [&](auto word, int share) {
                _config.fallTypeAndProp.push_back({kindOf(word).type, share});
            });
        } else if (key == "hats") {
            forEachPair(values, [&](auto word, int weight) { addHatOutcome(markOf(word), weight); });
        } else {
            throw Mistake{fmt::format("unknown setting '{}'", key)};
        }
    }

    void addHatOutcome(Mark mark, int weight) {
        const Obs type = kindOf(mark.word).type;
        const bool isAnimal = core::isAnimal(type) || type == Obs::animalrandom;
        // An animal's number is its special kind and is stored one higher: no number gives 1, and
        // 3 gives 4. Other pieces keep their number, or get 1 without one.
        const int count = isAnimal ? mark.number.value_or(0) + 1 : mark.number.value_or(1);
        _config.changePossible.push_back({type, count, weight});
    }

    /// Reads the rows up to the next blank line or grid, and gives their number.
    std::size_t readGrid(std::span<const Line> lines) {
        const auto endsGrid = [](const Line& line) { return line.words.empty() || line.words[0] == "grid"; };
        const std::span rows(lines.begin(), std::ranges::find_if(lines, endsGrid));
        if (rows.empty()) throw Mistake{"the grid has no rows"};
        // The first row sets the width, and each row must then have as many cells.
        setSize(static_cast<int>(rows[0].words.size()), static_cast<int>(rows.size()));

        // Rows are read from the top down while y counts upwards: of 9 rows the first gets y = 8
        // and the last y = 0.
        int y = _config.height;
        for (const Line& row : rows) {
            _line = row.number;
            --y;
            int x = 0;
            for (const std::string_view marks : exactly(_config.width, row.words)) readCell(marks, {x++, y});
        }
        return rows.size();
    }

    void setSize(int width, int height) {
        if (width > LevelConfig::kMaxWidth || height > kMaxHeight) throw Mistake{"the grid is too large"};
        // Entries from earlier grids depend on the size, such as a belt's next cell, which is
        // packed with the width.
        if (_hasGrid && (width != _config.width || height != _config.height)) throw Mistake{"the grids differ in size"};
        _config.width = width;
        _config.height = height;
        _hasGrid = true;
    }

    void readCell(std::string_view marks, Cell cell) {
        // One cell may carry several marks joined by '+'. A "." adds nothing, and such a cell
        // stays free for another grid to fill.
        for (const std::string_view text : core::split(marks, '+')) {
            if (text != ".") readMark(text, cell);
        }
    }

    void readMark(std::string_view text, Cell cell) {
        if (text == "#") return _config.stone.push_back(cell);
        if (text == "spawn") return _config.fall.push_back(cell);
        if (text == "exit") return _config.box.push_back(cell);
        if (const auto step = beltStep(text)) return addBelt(cell, cell + *step);
        // Has to come before markOf, which would split "belt3,4" into "belt3," and 4. The two
        // numbers are the x and y of the next cell, which need not be a neighbour.
        if (text.starts_with("belt")) {
            const auto place = core::split(text.substr(std::string_view("belt").size()), ',');
            // The count is checked in the first value, which braces evaluate before place[1] is
            // read.
            return addBelt(cell, {numberOf(exactly(2, place)[0]), numberOf(place[1])});
        }
        const Mark mark = markOf(text);
        if (mark.word == "in" || mark.word == "out") return addPortalEnd(mark, cell);
        place(mark, cell);
    }

    void place(Mark mark, Cell cell) {
        const LevelWord kind = kindOf(mark.word);
        if (kind.layer == LevelWord::Layer::notPlaceable)
            throw Mistake{fmt::format("'{}' can't stand in a grid", mark.word)};
        // These pieces are placed by their lower left cell, so the cell one up and one to the
        // right must be on the board too. At width 9, x = 8 is refused.
        const bool isTwoByTwo = kind.type == Obs::pool || kind.type == Obs::octopus;
        if (isTwoByTwo && !_config.contains(cell + Cell{1, 1}))
            throw Mistake{fmt::format("the {} leaves the board", mark.word)};

        auto& list = kind.layer == LevelWord::Layer::piece ? _config.obstruct : _config.ground;
        list.push_back({kind.type, mark.number.value_or(kind.count), cell});
    }

    void addBelt(Cell cell, Cell next) {
        if (!_config.contains(next)) throw Mistake{"the belt leaves the board"};
        // With width 9, a next cell at x = 3, y = 4 is stored as 4 * 9 + 3 = 39.
        _config.ground.push_back({Obs::streak, next.y * _config.width + next.x, cell});
    }

    void addPortalEnd(Mark mark, Cell cell) {
        // Ends with the same number belong together. Without a number they count as 0, so "in"
        // pairs with "out" or "out0".
        PortalEnds& ends = _portals[mark.number.value_or(0)];
        auto& end = mark.word == "in" ? ends.entry : ends.exit;
        if (end) throw Mistake{fmt::format("portal {} has a second '{}'", mark.number.value_or(0), mark.word)};
        end = cell;
        ends.line = _line;
    }

    void joinPortals() {
        // Waits until all lines are read, as the two ends may stand in any order or in different
        // grids. The portals come out sorted by number.
        for (const auto& [number, ends] : _portals) {
            // Points an error at the portal instead of at the last line of the file.
            _line = ends.line;
            if (!ends.entry || !ends.exit) throw Mistake{fmt::format("portal {} has only one end", number)};
            _config.connect.push_back({*ends.entry, *ends.exit});
        }
    }

    LevelConfig _config;
    std::map<int, PortalEnds> _portals;
    bool _hasGrid = false;
    // Starts at 1 so that an error in a text without any words still names a line.
    int _line = 1;
};

}  // namespace

core::Result<LevelConfig> parseLevel(std::string_view text, std::string_view fileName) {
    // Stands outside the try block so that the handler can still ask for the line.
    LevelParser parser;
    try {
        return parser.parse(linesOf(text));
    } catch (const Mistake& mistake) {
        return core::Error{fmt::format("{}:{}: {}", fileName, parser.line(), mistake.what)};
    }
}

}  // namespace board
