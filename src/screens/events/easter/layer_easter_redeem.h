#pragma once

#include <vector>

#include "player/events/easter_info.h"
#include "ui/popup/pop_layer.h"

namespace screens {

/// The egg shop: six offers, which change every four hours. It closes itself when the Easter period is over.
class LayerEasterRedeem : public ui::PopLayer {
public:
    LayerEasterRedeem();

protected:
    void update(float seconds) override;

private:
    void addFooter(ui::Panel& panel);
    void initRedeemInfo();
    void addOffer(int number, const player::EasterInfo::Offer& offer);
    void redeemItem(int number);

    player::EasterInfo& _record;
    engine::Node* _shelves = nullptr;
    std::vector<player::EasterInfo::Offer> _shownOffers;
};

}  // namespace screens
