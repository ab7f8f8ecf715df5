/*
 * Passes requests from the rules on to the popup hub. Each call looks the hub up afresh and does
 * nothing, or answers false, when there is none; open lets std::visit pick the Opener overload for
 * the kind of popup.
 */
#include "ui/hub/hub_presenter.h"

#include "frame/constants/event_names.h"
#include "res/map.h"
#include "ui/kit/text.h"
#include "ui/popup/pop_layer.h"
#include "ui/services.h"

namespace ui {
namespace {

namespace popup = player::popup;

// The pointer leads into the running Services, so use it within the call and do not store it.
CustomManager* findHub() {
    Services* running = core::Current<Services>::find();
    return running ? &running->customManager : nullptr;
}

// Each alternative of player::Popup needs an overload that accepts it, or the std::visit in open
// does not compile.
struct Opener {
    CustomManager& hub;

    void operator()(popup::Poster poster) const { hub.addLayerPoster(poster.type); }
    void operator()(popup::RankGift gift) const { hub.addLayerGift(gift.row); }
    void operator()(popup::Rate rate) const { hub.addLayerRate(rate.reward, rate.reward > 0); }
    void operator()(popup::Calendar) const { hub.addLayerCalendar(); }
    void operator()(popup::ChooseTeam) const { hub.addLayerChooseTeam(); }
    void operator()(popup::ContestResult) const { hub.addLayerVSCompete(true); }
    void operator()(popup::FacebookLoading) const { hub.addLayerFBLoading(); }
    void operator()(popup::NewbiePack) const { hub.addLayerNewbiePack(); }
    void operator()(popup::SignIn) const { hub.addLayerSignIn(); }
    void operator()(popup::Spin) const { hub.addLayerSpin(); }
    void operator()(popup::SaveFailed) const { hub.showTips(text(res::text::save_refused), std::nullopt, true); }
    void operator()(popup::BagFull) const { hub.showTips(text(res::text::bag_full)); }
};

}  // namespace

void HubPresenter::sendEvent(std::string_view name) {
    if (auto* hub = findHub()) hub->sendEvent(name);
}

void HubPresenter::showVsScore(std::optional<player::TeamTotals> totals) {
    // The payload is a plain TeamTotals or an empty any, never an optional.
    if (auto* hub = findHub()) hub->sendEvent(frame::EVENT_SHOW_VS_SCORE, totals ? std::any{*totals} : std::any{});
}

void HubPresenter::open(const player::Popup& popup) {
    if (auto* hub = findHub()) std::visit(Opener{*hub}, popup);
}

bool HubPresenter::isPopupOpen() const {
    const auto* hub = findHub();
    // Judged by the dimmer, so toasts and other layers without one do not count.
    return hub && hub->getLayerGray();
}

void HubPresenter::closeShop() {
    const auto* hub = findHub();
    if (auto* shop = hub ? hub->getLayerByTag<PopLayer>(frame::LayerTag::layerDiamondShop) : nullptr)
        shop->closeLayer();
}

}  // namespace ui
