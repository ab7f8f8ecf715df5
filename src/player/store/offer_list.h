#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/clock.h"
#include "player/context.h"
#include "player/store/game_offer.h"

namespace player {

class Phone;
class PictureCache;
class PreferenceHelper;
class UserData;

/// The offers of other games. An offer is listed, then started, installed, claimed, and at last reported to the offer
/// server. Each player on the device has lists of their own.
class OfferList {
public:
    OfferList(const Context& context, Phone& phone, UserData& userData, PreferenceHelper& preferences,
              PictureCache& pictures)
        : _context(context), _phone(phone), _userData(userData), _preferences(preferences), _pictures(pictures) {}

    /// Takes the started and the claimed offers that the last run stored.
    void restore();
    /// Fetches the list and its icons now.
    void loadDownloadEvent() { loadGameList(true); }
    /// Asks the phone again which games are installed.
    void getInstalledList();

    /// The offers to show whose game is not installed. Fetches the list again if it is half an hour old.
    std::vector<GameOffer> getGameEvent();
    /// The started offers to show whose game is now installed. Neither list has offers without a usable icon.
    std::vector<GameOffer> getRewardEvent();
    int getGameEventCount() { return static_cast<int>(getGameEvent().size()); }
    int getRewardEventCount() { return static_cast<int>(getRewardEvent().size()); }

    /// Remembers the offer as started, unless as many are started as a start reads back, and opens its store page.
    void downloadGame(const GameOffer& offer);
    /// Pays the offer's diamonds and reports it. False unless the offer was started and is neither claimed nor paid.
    bool acceptReward(const GameOffer& offer);

private:
    struct Lists {
        std::vector<GameOffer> listed;
        std::vector<GameOffer> started;
        /// The package of each offer that is paid and not yet reported, by its id.
        std::map<std::string, std::string> claimed;
    };

    Lists& own();
    std::vector<GameOffer> showable(std::vector<GameOffer> offers, bool isInstalled) const;
    void loadGameList(bool force);
    void takeList(Lists& lists, const core::JsonReader& reply, bool force);
    void loadRewardList();
    void store();

    const Context& _context;
    Phone& _phone;
    UserData& _userData;
    PreferenceHelper& _preferences;
    PictureCache& _pictures;
    /// By game id. No entry is ever removed, so requests may hold on to theirs.
    std::map<std::string, Lists> _players;
    std::set<std::string> _installList;
    std::optional<core::Seconds> _loadGameTime;
};

}  // namespace player
