#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace engine {
class NineSlice;
class Sprite;
}  // namespace engine

/// Throughout the kit, `at` is measured from the middle of the parent, and is where the new node's centre goes.
namespace ui {

/// Puts the anchor of a node that has a parent `at` that far from the parent's middle.
template <class T>
T& placeAt(T& node, engine::Vec2 at) {
    node.setPosition(node.parent()->contentSize().center() + at);
    return node;
}

/// An empty node to build in. Its children fade and darken with it.
engine::Node& addGroup(engine::Node& parent, engine::Vec2 at, engine::Size size = {});

engine::Sprite& addPicture(engine::Node& parent, engine::Vec2 at, std::string_view picture);
/// Sized so that its longer side is `side`; its scale stays 1.
engine::Sprite& addPicture(engine::Node& parent, engine::Vec2 at, std::string_view picture, float side);
engine::NineSlice& addFrame(engine::Node& parent, engine::Vec2 at, std::string_view picture, engine::Size size);
/// As addFrame, for a picture with round ends: they are scaled to the height, and only the width is stretched.
engine::Node& addPill(engine::Node& parent, engine::Vec2 at, std::string_view picture, engine::Size size);

/// Sets the visible children side by side about the node's middle, in order, and answers their whole width.
/// Their heights stay. Children behind the node (with a negative z-order) are left alone.
float arrangeRow(engine::Node& node, float gap);
/// Scales the node down, if need be, so that something `width` wide in it fits into `room`.
void shrinkToWidth(engine::Node& node, float width, float room);

}  // namespace ui
