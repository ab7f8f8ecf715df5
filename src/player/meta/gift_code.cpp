#include "player/meta/gift_code.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "board/level/level_manager.h"
#include "core/server_limits.h"
#include "frame/constants/event_names.h"
#include "player/amounts.h"
#include "player/presenter.h"
#include "player/services.h"

namespace player {
namespace {

using core::ToolType;

/// The server's numbers.
enum class GiftCodeItemType {
    Diamond = 1,
    Coin,
    Level,
    forceremove,
    moveAdd5,
    arrowsetting,
    rearrange,
    energy30,
    energy5,
    energy1,
    purchase,
};

constexpr std::array<std::pair<GiftCodeItemType, ToolType>, 9> kGoods{{
    {GiftCodeItemType::Diamond, ToolType::diamond},
    {GiftCodeItemType::Coin, ToolType::coin},
    {GiftCodeItemType::forceremove, ToolType::forceremove},
    {GiftCodeItemType::arrowsetting, ToolType::arrowsetting},
    {GiftCodeItemType::moveAdd5, ToolType::moveadd5},
    {GiftCodeItemType::rearrange, ToolType::rearrange},
    {GiftCodeItemType::energy30, ToolType::energy30},
    {GiftCodeItemType::energy5, ToolType::energy5},
    {GiftCodeItemType::energy1, ToolType::energy1},
}};

constexpr int kSuccess = 0;
constexpr int kAlreadyUsed = 2;
constexpr int kAllStars = 3;

/// The count of each item type, by its number.
using GiftCounts = std::array<int, core::kMostGiftItems + 1>;

struct GiftItem {
    int type;
    int count;

    /// Absent unless its type is one of the gift's.
    static std::optional<GiftItem> read(const core::JsonReader& item) {
        const auto type = item["type"].integer();
        if (!type || *type < 1 || *type > core::kMostGiftItems) return std::nullopt;
        return GiftItem{*type, item["count"].integerOr(0)};
    }
};

/// Of several items of one type the last counts; one whose count is not a number counts 0.
GiftCounts readCounts(const core::JsonReader& items) {
    GiftCounts counts{};
    for (const auto& [type, count] : readList(items, GiftItem::read, core::kMostGiftItems)) counts.at(type) = count;
    return counts;
}

int countOf(const GiftCounts& counts, GiftCodeItemType type) {
    return counts.at(core::toInt(type));
}

/// Makes `target` the current level, with three stars on all before it. Never takes the player back.
void grantLevels(Services& player, int target) {
    Progress& progress = player.userData.progress;
    if (target <= progress.getCurLevel()) return;
    for (int level = 1; level < target; ++level) {
        const board::LevelConfig* config = player.levels.findRecord(level);
        LevelRecord& record = progress.getLevelInfo(level);
        const int score = std::max(record.score, config ? config->starScore.back() : 0);
        record = {.lock = false, .score = score, .starNum = kAllStars};
    }
    progress.getLevelInfo(target).lock = false;
    // A gate that was waiting now lies behind; left set, it would open the new page's exit.
    progress.setLock(false);
    progress.setCurLevel(target);

    player.friendScores.loadScores();
    player.userData.saveProfile();
    player.context.presenter.sendEvent(frame::EVENT_REFRESH_MAINFRAMEMAP);
}

/// The boosters, bags and currencies of a gift.
std::vector<Goods> goodsOf(const GiftCounts& counts) {
    std::vector<Goods> goods;
    for (const auto& [item, type] : kGoods) {
        if (const int count = countOf(counts, item); count > 0) goods.push_back({type, count});
    }
    return goods;
}

void decodeGift(Services& player, const std::string& code, const GiftCounts& counts) {
    const EventId eventId = getEventId(stat::MAKEUP_GIFT, stat::MAKEUP_GIFT_CODE);
    for (const Goods& goods : goodsOf(counts)) player.userData.toolModel.claimGoods(goods, eventId);
    grantLevels(player, std::min(countOf(counts, GiftCodeItemType::Level), board::kLastMainLevel));
    if (countOf(counts, GiftCodeItemType::purchase) == 1) player.userData.purchases.setPurchased();
    player.userData.redeemedCodes.add(code);
    player.saveRequest.saveData();
    player.context.presenter.updateMainFrameIcon();
}

GiftCodeResult dealResult(Services& player, const std::string& code, const core::JsonReader& reply) {
    if (!reply.isObject()) return GiftCodeResult::networkError;
    const auto errorCode = reply["errorcode"].number();
    if (errorCode != kSuccess) return errorCode == kAlreadyUsed ? GiftCodeResult::used : GiftCodeResult::incorrect;
    if (player.userData.redeemedCodes.contains(code)) return GiftCodeResult::used;
    const GiftCounts counts = readCounts(reply["items"]);
    if (!player.userData.toolModel.fits(goodsOf(counts))) return GiftCodeResult::noRoom;
    decodeGift(player, code, counts);
    return GiftCodeResult::granted;
}

}  // namespace

void sendGiftCode(Services& player, const std::string& code, const std::function<void(GiftCodeResult)>& onDone) {
    if (!isGiftCode(code)) return onDone(GiftCodeResult::incorrect);
    // Never asked again while it is kept: the server answers a repeat with its goods only among the codes that it has
    // answered this player with last, as many as the profile keeps.
    if (player.userData.redeemedCodes.contains(code)) return onDone(GiftCodeResult::used);
    // The player is named so that a repeat after a lost answer gets the same goods instead of a used code.
    player.gameServer.ask(
        "giftcode.php", {{"giftcode", code}, {"userid", player.userData.identity.getId()}},
        [&player, code, onDone](const core::JsonReader& reply) { onDone(dealResult(player, code, reply)); });
}

}  // namespace player
