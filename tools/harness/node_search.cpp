/*
 * Flattens a node tree into a list and filters it by type, tag, text or picture. Each search walks
 * the tree anew, so a result reflects the tree at the time of the call and points to nodes that
 * the tree still holds.
 */
#include "harness/node_search.h"

#include "engine/graphics/pictures.h"
#include "engine/scene/sprite.h"
#include "engine/text/atlas_label.h"
#include "engine/text/label.h"

namespace harness {
namespace {

void collect(engine::Node& node, std::vector<engine::Node*>& nodes) {
    // Adding the node before its children puts what is drawn later further back in the list, which
    // is why find takes the last match as the front-most.
    nodes.push_back(&node);
    for (engine::Node* child : node.children()) collect(*child, nodes);
}

}  // namespace

std::vector<engine::Node*> descendants(engine::Node& root) {
    std::vector<engine::Node*> nodes;
    collect(root, nodes);
    return nodes;
}

engine::Node* findTag(engine::Node& root, int tag) {
    return find<engine::Node>(root, [tag](const engine::Node& node) { return node.tag() == tag; });
}

engine::Label* findLabel(engine::Node& root, std::string_view text) {
    return find<engine::Label>(root,
                               [text](const engine::Label& label) { return label.isShown() && label.text() == text; });
}

engine::Sprite* findPicture(engine::Node& root, std::string_view picture) {
    const engine::SpriteFrame wanted = engine::pictures().frame(picture);
    return find<engine::Sprite>(root, [&wanted](const engine::Sprite& sprite) {
        // Pictures can share one texture, so the region within it has to match as well.
        return sprite.isShown() && sprite.frame().texture == wanted.texture && sprite.frame().uv == wanted.uv;
    });
}

std::vector<std::string> shownTexts(engine::Node& root) {
    std::vector<std::string> texts;
    for (const engine::Node* node : findAll<engine::Node>(root, &engine::Node::isShown)) {
        if (const auto* label = dynamic_cast<const engine::Label*>(node)) texts.push_back(label->text());
        if (const auto* digits = dynamic_cast<const engine::AtlasLabel*>(node)) texts.push_back(digits->text());
    }
    return texts;
}

}  // namespace harness
