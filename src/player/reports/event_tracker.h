#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/tool_type.h"
#include "player/amounts.h"

namespace player {

class Phone;

/// The game's vocabulary towards the analytics service. Rows of the shop are numbered from 1.
class EventTracker {
public:
    static constexpr std::string_view UM_CURRENCY_COIN_ID = "coin";

    enum class Bonus { daily, weekly };
    enum class MoveAdd { normal = 1, chris = 2, dungeon = 3 };

    explicit EventTracker(Phone& phone) : _phone(phone) {}

    /// Nothing is sent or remembered before this, which follows the load of the save.
    void enable() { _isEnabled = true; }

    // Levels and the map.
    void logStartLevel(int level) { logLevel("startLevel", level); }
    void logFinishLevel(int level) { logLevel("finishLevel", level); }
    void logFailedLevel(int level) { logLevel("failLevel", level); }
    void logStarsSumWhenMapClear(int level, int stars);
    void setPlayerLevel(int level);

    // Videos.
    void logVideoLoaded() { onEvent("videoLoaded"); }
    void logVideoFullyWatched() { onEvent("videoFullyWatched"); }
    void logVideoFrameOpened() { onEvent("videoFrameOpened"); }
    void logVideoPlay() { onEvent("videoPlay"); }
    void logPopVideo() { onEvent("pop_video"); }

    // A sale poster or a pack popup is credited with the next purchase, unless its flag is cleared first.
    void logPopSale();
    void logPopPack(std::string_view name);
    void setPopSaleEnable(bool enable) { _isPopSaleEnabled = enable; }
    void setPopPackEnable(bool enable) { _isPopPackEnabled = enable; }
    void logPaySuccessFromPopSale(std::string_view itemId);
    void logPaySuccessFromPopPack(std::string_view itemId);

    // What is bought with diamonds, and used.
    /// The in-level purchase of three reshuffles, arrows or hammers.
    void logBoostBuy(core::ToolType type);
    void logMoveAddBuy(MoveAdd kind);
    void logCoinBuy(int row);
    void logUnlockIsle() { logBuy("unlock_isle", 1, 25); }
    void logEnergyBuy(core::ToolType type, int count) { logEnergy("buy", type, count); }
    void logEnergyUse(core::ToolType type, int count) { logEnergy("use", type, count); }
    void logDunChanceBuy() { logBuy("dungeons_chance", 1, 20); }
    void logChrisChanceBuy() { logBuy("chris_chance", 1, 20); }

    // What is bought with money.
    void logShopBuyDiamond(bool isEndBuy) { onEvent(isEndBuy ? "EndBuyDiamond" : "CommonBuyDiamond"); }
    /// `amount` is the diamonds of a diamond pack, with a sale's share unrounded, and 1 for most other packs.
    void logPaySuccess(std::string_view type, Cents price, double amount = 1);

    // Rewards and timed events.
    void logDailyBonusClaim(int day);
    void logBonusItem(std::string_view item, int number, std::string_view source);
    void logBonusCrystal(int number);
    void logReceiveLife() { onEvent("receive_life"); }
    void logDungeonBonusClaim(Bonus kind, int step);
    void logDungeonResult(int fish);
    void logChrismasClaim(int bell);
    void logChrismasResult(int hats);
    void claimCompleteBonus(bool isRank) { onEvent("claim_level_copy", isRank ? "rank" : "complete"); }
    void logPlayLevelCopy() { onEvent("play_level_copy"); }
    void logCakeInfo(std::string_view text) { onEvent("cakeEvent", text); }
    void logDownloadGame(std::string_view name) { onEvent("DownloadGame", name); }
    void logInviteFriend() { onEvent("inviteFriends"); }

private:
    void logLevel(std::string_view method, int level);
    void logEnergy(std::string_view method, core::ToolType type, int count);
    void logBuy(std::string_view item, int number, int price) { logItem("buy", item, number, price); }
    void logItem(std::string_view method, std::string_view item, int number, int price);
    void onEvent(std::string_view id, std::string_view value = "1") { send("onEvent", {id, value}); }
    void send(std::string_view method, std::initializer_list<std::string_view> texts);

    Phone& _phone;
    bool _isEnabled = false;
    bool _isPopSaleEnabled = false;
    bool _isPopPackEnabled = false;
};

}  // namespace player
