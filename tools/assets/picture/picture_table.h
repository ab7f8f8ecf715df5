#pragma once

#include <string>
#include <vector>

#include "assets/source/line.h"
#include "assets/source/source_tree.h"

namespace assets {

/// One row of a `.pictures` table.
struct PictureEntry {
    std::string name;
    SourceFile table;
    std::string sheet;
    Line line;  ///< with its style's options filled in

    bool isAlias() const { return line.word(1) == "same"; }
};

/// The rows of one table, each followed by its Japanese twin if it has one.
std::vector<PictureEntry> readPictureTable(const SourceFile& table);

}  // namespace assets
