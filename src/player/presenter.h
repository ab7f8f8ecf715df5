#pragma once

#include <optional>
#include <string_view>
#include <variant>

#include "player/events/team.h"
#include "player/store/poster_type.h"

namespace player {

/// The popups that the rules open by themselves.
namespace popup {
struct Poster {
    ActivityPosterType type;
};
struct RankGift {
    int row;  ///< Of the copy challenge's gift table.
};
struct Rate {
    int reward;  ///< Diamonds; 0 for none.
};
struct Calendar {};
struct ChooseTeam {};
struct ContestResult {};
struct NewbiePack {};
struct SignIn {};
struct Spin {};
struct FacebookLoading {};
/// The tip that the progress can't be saved, as the first cover gives it when the save can't be read.
struct SaveFailed {};
/// The tip that a reward would pass what the bag holds of a kind, and was not taken.
struct BagFull {};
}  // namespace popup

using Popup = std::variant<popup::Poster, popup::RankGift, popup::Rate, popup::Calendar, popup::ChooseTeam,
                           popup::ContestResult, popup::NewbiePack, popup::SignIn, popup::Spin, popup::FacebookLoading,
                           popup::SaveFailed, popup::BagFull>;

/// All that the rules ask of the screens above them.
class Presenter {
public:
    virtual ~Presenter() = default;

    /// Posts a custom event without payload.
    virtual void sendEvent(std::string_view name) = 0;
    /// Has the map's counters, or its icons, read the profile again.
    void updateLayerMainFrame();
    void updateMainFrameIcon();
    /// Posts the team contest's totals; without them, that the request for them failed.
    virtual void showVsScore(std::optional<TeamTotals> totals) = 0;

    virtual void open(const Popup& popup) = 0;
    virtual bool isPopupOpen() const = 0;
    /// Closes the diamond shop, if it is open.
    virtual void closeShop() = 0;
    /// Ends the application after this frame.
    virtual void quit() = 0;
};

}  // namespace player
