#pragma once

#include <map>
#include <pugixml.hpp>
#include <string>
#include <utility>

#include "assets/support/files.h"

namespace assets {

struct SvgElement {
    Path file;
    pugi::xml_node node;
};

/// The SVG files under the source folder, each parsed once, and the rules for finding an element in them.
class SvgLibrary {
public:
    explicit SvgLibrary(Path root) : _root(std::move(root)) {}

    /// The element that "#id", "file.svg#id" or "file.svg" (its root) means when written in the file `from`.
    SvgElement find(const std::string& reference, const Path& from);

private:
    struct Document {
        pugi::xml_document xml;
        std::map<std::string, pugi::xml_node> elements;
    };

    const Document& load(const Path& file);
    Path locate(const std::string& name, const Path& from) const;
    Path areaOf(const Path& file) const;

    Path _root;
    std::map<Path, Document> _documents;
};

}  // namespace assets
