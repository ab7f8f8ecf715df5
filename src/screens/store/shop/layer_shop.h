#pragma once

#include "ui/hub/screen_arguments.h"
#include "ui/popup/pop_layer.h"

namespace screens {

/// Sells diamonds for money, under a carousel of today's offers, or coins for diamonds.
class LayerShop : public ui::PopLayer {
public:
    explicit LayerShop(ui::ShopKind kind);

protected:
    void onExit() override;

private:
    void buildDiamondShop();
    void buildCoinShop();
    /// The panel with its empty list, and that much room above and below the list.
    std::pair<ui::Panel&, engine::Node&> addShelves(float above, float below);
    void buyDiamonds(int pack);
    void buyCoins(int pack);
};

}  // namespace screens
