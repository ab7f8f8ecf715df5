#pragma once

#include <optional>
#include <vector>

namespace engine {
class Director;
class Node;
}  // namespace engine

namespace ui {

class LayerGrey;

inline constexpr float kDefaultDimming = 0.5F;

/// Keeps the scene's one dimmer directly under the newest popup.
class DimmerStack {
public:
    explicit DimmerStack(engine::Director& director) : _director(director) {}

    /// Makes or raises the dimmer and answers its z-order; the popup goes one above. Needs a running scene.
    int addLayerGray(float opacity = kDefaultDimming);
    /// Lowers the dimmer under the popup before, or removes it after the last. It keeps its opacity unless given one.
    /// A popup that is still on stage names itself as `closing`: when popups opened over it are still open, the dimmer
    /// stays under the newest of them.
    void decLayerGray(std::optional<float> opacity = {}, const engine::Node* closing = nullptr);
    /// Null while no popup is open.
    LayerGrey* getLayerGray() const;

    /// The dimming of the level's display while a booster is aimed, which lets touches through.
    /// There is at most one, and none is added under a popup.
    void addToolGray();
    LayerGrey* getToolGray() const;
    void removeToolGray();

    /// The level's heads-up display; null outside a level.
    engine::Node* getLayerBackground() const;

protected:
    engine::Director& director() const { return _director; }
    /// The z-order that the dimmer would go back to, or else the one that popups start from.
    int lastSavedZOrder() const;

private:
    engine::Director& _director;
    /// The dimmer's earlier z-orders, oldest first. Entries outlive a scene that is left with popups open.
    std::vector<int> _layerGreyPreZorder;
};

}  // namespace ui
