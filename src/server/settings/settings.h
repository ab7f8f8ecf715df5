#pragma once

#include <map>

#include "core/result.h"
#include "server/calendar/calendar.h"
#include "server/settings/served_files.h"

namespace server {

/// Extra diamonds with every purchase while a window is open.
struct Sale {
    Schedule schedule;
    int extraPercent = 0;
    ServedFile poster;
    /// Players below this level are not told of it.
    int fromLevel = 0;
};

struct RatePrompt {
    bool show = false;
    int fromLevel = 0;
    core::Seconds interval = 0;
    int reward = 0;
};

/// Unlimited energy with a purchase, for players who have bought nothing for `interval`.
struct UnlimitedEnergy {
    bool open = false;
    core::Seconds interval = 0;
};

struct GiftCode {
    /// Counts by the game's item number.
    std::map<int, int> items;
    /// How often it can be redeemed, by all players together.
    int uses = 0;
};

/// Another game, whose installation earns diamonds.
struct Offer {
    std::string aid;
    std::string name;
    std::string package;
    std::string referrer;
    ServedFile icon;
    int reward = 0;
};

/// All that an operator decides; docs/server.md describes the file.
struct Settings {
    std::string game;
    std::string verifyKey;
    /// Where games reach this server, if not where their requests say.
    std::optional<std::string> publicUrl;
    int friendLimit = 0;
    RatePrompt ratePrompt;
    UnlimitedEnergy unlimitedEnergy;
    std::optional<Sale> sale;
    Calendar calendar;
    std::map<std::string, GiftCode, std::less<>> giftCodes;
    std::vector<Offer> offers;
    std::vector<Patch> patches;

    /// The settings that ship in the package. The members of the file `overlay` replace theirs, each as a whole.
    static core::Result<Settings> load(const std::filesystem::path& packageFolder,
                                       const std::optional<std::filesystem::path>& overlay = {});
};

}  // namespace server
