#pragma once

#include <memory>

#include "player/level/level_offers.h"
#include "ui/popup/pop_layer.h"

namespace screens {

/// Sells three of a booster that has run out during a level. It is only as large as what it shows.
class LayerBuy : public ui::PopLayer {
public:
    /// Null for a kind that has no price.
    static std::unique_ptr<LayerBuy> create(core::ToolType booster);

    LayerBuy(core::ToolType booster, int price);

protected:
    /// Lets the level count on once the boosters are shown, also when the scene goes before the popup has closed.
    void onExit() override;

private:
    void Buy();

    player::BoosterOffer _offer;
    bool _hasBought = false;
};

}  // namespace screens
