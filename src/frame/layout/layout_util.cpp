#include "frame/layout/layout_util.h"

#include <cassert>

#include "engine/scene/node.h"

namespace frame {
namespace {

using engine::Node;
using engine::Vec2;

/// From a node's position to a point of its box, in its parent's space.
Vec2 reach(const Node& node, Vec2 point) {
    return node.boundingBox().size().at(point - (node.ignoresAnchor() ? Vec2() : node.anchor()));
}

}  // namespace

void LayoutUtil::layout(Node& node, Vec2 nodePoint, const Node& sibling, Vec2 siblingPoint, Vec2 offset) {
    node.setPosition(sibling.position() + reach(sibling, siblingPoint) - reach(node, nodePoint) + offset);
}

void LayoutUtil::layoutInParent(Node& node, Vec2 point, Vec2 offset) {
    assert(node.parent());
    node.setPosition(node.parent()->contentSize().at(point) - reach(node, point) + offset);
}

}  // namespace frame
