#pragma once

#include <memory>
#include <set>
#include <string_view>

#include "engine/scene/nine_slice.h"
#include "engine/scene/sprite.h"

namespace frame {

class ResourceManager;

/// A loaded resource of any kind. It is freed when its last holder lets go.
using Resource = std::shared_ptr<const void>;

/// Keeps all that was fetched through it loaded until it is released or destroyed. Nodes hold on to what they show
/// by themselves, so a key matters for what a screen shows only now and then.
///
/// A picture that is missing, or asked of a released key, gives an empty frame, and a node that draws nothing.
class ResourceKey {
public:
    ResourceKey(ResourceKey&&) = default;
    ResourceKey& operator=(ResourceKey&&) = default;

    bool isValid() const { return _bound != nullptr; }
    /// Lets go of everything, for good.
    void release() { _bound.reset(); }

    engine::SpriteFrame getCCSpriteFrame(std::string_view id);
    std::unique_ptr<engine::Sprite> getCCSprite(std::string_view id);
    /// `insets` is the rectangle that stretches; when empty, the picture's own.
    std::unique_ptr<engine::NineSlice> getCCScale9Sprite(std::string_view id, const engine::Rect& insets = {});

private:
    friend class ResourceManager;
    using Bindings = std::set<Resource>;

    ResourceKey() = default;

    std::shared_ptr<Bindings> _bound = std::make_shared<Bindings>();
};

}  // namespace frame
