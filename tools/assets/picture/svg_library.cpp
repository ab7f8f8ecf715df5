#include "assets/picture/svg_library.h"

#include <algorithm>
#include <vector>

#include "assets/support/error.h"

namespace assets {
namespace {

void indexElements(pugi::xml_node node, std::map<std::string, pugi::xml_node>& elements) {
    const std::string id = node.attribute("id").value();
    if (!id.empty() && !elements.emplace(id, node).second) fail("the id '{}' is used twice", id);
    for (const pugi::xml_node child : node.children()) indexElements(child, elements);
}

}  // namespace

SvgElement SvgLibrary::find(const std::string& reference, const Path& from) {
    const auto hash = reference.find('#');
    const Path file = hash == 0 ? from : locate(reference.substr(0, hash), from);
    if (hash == reference.npos) return {file, load(file).xml.document_element()};

    const std::string id = reference.substr(hash + 1);
    for (const Path& candidate : {file, areaOf(file) / "defs.svg", _root / "shared" / "defs.svg"}) {
        if (!_documents.contains(candidate) && !std::filesystem::exists(candidate)) continue;
        const auto& elements = load(candidate).elements;
        if (const auto found = elements.find(id); found != elements.end()) return {candidate, found->second};
    }
    fail("{} has no element '{}'", file.string(), id);
}

const SvgLibrary::Document& SvgLibrary::load(const Path& file) {
    const auto [entry, isNew] = _documents.try_emplace(file);
    Document& document = entry->second;
    if (!isNew) return document;
    const std::string text = readFile(file);
    const pugi::xml_parse_result result = document.xml.load_buffer(text.data(), text.size());
    if (!result) {
        const auto line = std::ranges::count(text.substr(0, static_cast<std::size_t>(result.offset)), '\n') + 1;
        fail("{}:{}: {}", file.string(), line, result.description());
    }
    within(file.string(), [&] { indexElements(document.xml, document.elements); });
    return document;
}

Path SvgLibrary::locate(const std::string& name, const Path& from) const {
    for (const Path& folder : {from.parent_path(), areaOf(from), _root}) {
        if (std::filesystem::exists(folder / name)) return (folder / name).lexically_normal();
    }
    fail("there is no file '{}'", name);
}

Path SvgLibrary::areaOf(const Path& file) const {
    return _root / *file.lexically_relative(_root).begin();
}

}  // namespace assets
