/*
 * Answers the presenter's calls by appending them to public lists, in the order they came, for the
 * owner to read. Nothing opens here: `hasPopup` stays as the owner sets it, even after `open`.
 */
#pragma once

#include <string>
#include <vector>

#include "player/presenter.h"

namespace rig {

/// Notes what the rules ask of the screens.
class RecordingPresenter final : public player::Presenter {
public:
    void sendEvent(std::string_view name) override { events.emplace_back(name); }
    void showVsScore(std::optional<player::TeamTotals> totals) override { vsScores.push_back(totals); }
    void open(const player::Popup& popup) override { popups.push_back(popup); }
    bool isPopupOpen() const override { return hasPopup; }
    // Shares the list with real events to keep their order; the brackets tell the two apart.
    void closeShop() override { events.emplace_back("(close shop)"); }
    void quit() override { events.emplace_back("(quit)"); }

    std::vector<std::string> events;
    std::vector<std::optional<player::TeamTotals>> vsScores;
    std::vector<player::Popup> popups;
    bool hasPopup = false;
};

}  // namespace rig
