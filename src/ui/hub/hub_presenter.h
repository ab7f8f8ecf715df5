#pragma once

#include "player/presenter.h"
#include "ui/callback.h"

namespace ui {

/// Lets the rules reach the screens through the hub. It is made before them, and does nothing while no
/// `ui::Services` is running.
class HubPresenter final : public player::Presenter {
public:
    explicit HubPresenter(Callback quit) : _quit(std::move(quit)) {}

    void sendEvent(std::string_view name) override;
    /// EVENT_SHOW_VS_SCORE, with the totals as its payload if there are any.
    void showVsScore(std::optional<player::TeamTotals> totals) override;
    void open(const player::Popup& popup) override;
    bool isPopupOpen() const override;
    void closeShop() override;
    void quit() override { _quit(); }

private:
    Callback _quit;
};

}  // namespace ui
