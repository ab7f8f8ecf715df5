/*
 * Reads a table from top to bottom, where `sheet` and `style` rows set what the rows below them
 * can use, and the other rows become entries. Until a `sheet` row comes, the sheet is named after
 * the table's area.
 */
#include "assets/picture/picture_table.h"

#include "assets/source/line_reader.h"
#include "assets/support/error.h"

namespace assets {
namespace {

using Styles = std::map<std::string, Variables>;

// `insert` leaves existing keys alone, so a row's own options win over its style's. Style rows
// pass through here too, so a style can build on one above it.
Line styled(Line line, const Styles& styles) {
    if (!line.has("style")) return line;
    const auto style = styles.find(line.text("style"));
    if (style == styles.end()) fail("there is no style '{}'", line.text("style"));
    line.options.insert(style->second.begin(), style->second.end());
    return line;
}

PictureEntry japaneseTwin(PictureEntry entry) {
    entry.name += "_JP";
    entry.line.options["text"] = entry.line.text("jp");
    return entry;
}

}  // namespace

std::vector<PictureEntry> readPictureTable(const SourceFile& table) {
    std::vector<PictureEntry> entries;
    Styles styles;
    std::string sheet = table.area;
    for (const Line& line : readLines(table.path)) {
        within(line.where, [&] {
            const std::string& second = line.word(1);
            if (line.word(0) == "sheet") {
                sheet = second;
            } else if (line.word(0) == "style") {
                styles[second] = styled(line, styles).options;
            } else {
                // A `sheet` option on the row itself wins over the heading.
                entries.push_back({line.word(0), table, line.text("sheet", sheet), styled(line, styles)});
                if (line.has("jp")) entries.push_back(japaneseTwin(entries.back()));
            }
        });
    }
    return entries;
}

}  // namespace assets
