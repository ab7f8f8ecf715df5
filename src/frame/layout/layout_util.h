#pragma once

#include "engine/geometry/geometry.h"

namespace engine {
class Node;
}

/// Places a node by lining up a point of its box with a point of a sibling's or of its parent's, then shifting it by
/// `dx` to the right and `dy` upwards. The node must have its parent, anchor and scale by then. Each call returns the
/// node: `auto& title = layoutParentTop(panel.add<Label>(...), 0, -52);`.
namespace frame {
inline namespace LayoutUtil {

/// Points are fractions of a box, from its bottom left corner.
void layout(engine::Node& node, engine::Vec2 nodePoint, const engine::Node& sibling, engine::Vec2 siblingPoint,
            engine::Vec2 offset = {});
void layoutInParent(engine::Node& node, engine::Vec2 point, engine::Vec2 offset = {});

struct BesideSibling {
    engine::Vec2 nodePoint;
    engine::Vec2 siblingPoint;

    template <class T>
    T& operator()(T& node, const engine::Node& target, float dx = 0, float dy = 0) const {
        layout(node, nodePoint, target, siblingPoint, {dx, dy});
        return node;
    }
};

struct InsideParent {
    engine::Vec2 point;

    template <class T>
    T& operator()(T& node, float dx = 0, float dy = 0) const {
        layoutInParent(node, point, {dx, dy});
        return node;
    }
};

inline constexpr BesideSibling layoutLeft{engine::anchor::kRight, engine::anchor::kLeft};
inline constexpr BesideSibling layoutRight{engine::anchor::kLeft, engine::anchor::kRight};
inline constexpr BesideSibling layoutTop{engine::anchor::kBottom, engine::anchor::kTop};
inline constexpr BesideSibling layoutBottom{engine::anchor::kTop, engine::anchor::kBottom};
inline constexpr BesideSibling layoutCenter{engine::anchor::kCenter, engine::anchor::kCenter};
// Left or right of the sibling, with their tops or their bottoms level.
inline constexpr BesideSibling layoutTopLeft{engine::anchor::kTopRight, engine::anchor::kTopLeft};
inline constexpr BesideSibling layoutTopRight{engine::anchor::kTopLeft, engine::anchor::kTopRight};
inline constexpr BesideSibling layoutBottomLeft{engine::anchor::kBottomRight, engine::anchor::kBottomLeft};
inline constexpr BesideSibling layoutBottomRight{engine::anchor::kBottomLeft, engine::anchor::kBottomRight};

inline constexpr InsideParent layoutParentLeft{engine::anchor::kLeft};
inline constexpr InsideParent layoutParentRight{engine::anchor::kRight};
inline constexpr InsideParent layoutParentTop{engine::anchor::kTop};
inline constexpr InsideParent layoutParentBottom{engine::anchor::kBottom};
inline constexpr InsideParent layoutParentCenter{engine::anchor::kCenter};
inline constexpr InsideParent layoutParentTopLeft{engine::anchor::kTopLeft};
inline constexpr InsideParent layoutParentTopRight{engine::anchor::kTopRight};
inline constexpr InsideParent layoutParentBottomLeft{engine::anchor::kBottomLeft};
inline constexpr InsideParent layoutParentBottomRight{engine::anchor::kBottomRight};

}  // namespace LayoutUtil
}  // namespace frame
