#pragma once

#include <string_view>

#include "core/tool_type.h"
#include "ui/popup/pop_layer.h"

namespace screens {

/// Energy bags have been bought.
inline constexpr std::string_view EVENT_REFRESH_ENERGY = "refreshEnergy";

/// Shows the energy and when more comes, and the bags that refill it. A bag that has run out leads to getting more.
class LayerEnergy : public ui::PopLayer {
public:
    LayerEnergy();

protected:
    void update(float seconds) override;

private:
    void addMeter(engine::Node& panel);
    void addBagButton(engine::Node& shelf, core::ToolType bag, engine::Vec2 at);
    /// False when no such bag is held.
    bool useEnergyBag(core::ToolType bag, const engine::Node& button);
    void flyLightning(const engine::Node& from);

    engine::Node* _energy = nullptr;
    ui::MyLabel* _energyNum = nullptr;
    bool _isFlying = false;
};

}  // namespace screens
