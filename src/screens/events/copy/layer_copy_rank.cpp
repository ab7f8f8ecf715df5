/*
 * Shows the challenge's ranking over the player's own row, under a running countdown. The list
 * starts without rows and the own row is drawn at once from local data; the server's answer then
 * either fills the list and redraws the own row, or replaces both with a notice. Everything that
 * depends on the answer hangs under `_page`, so a failure can clear it and leave the panel and
 * countdown standing.
 */
#include "screens/events/copy/layer_copy_rank.h"

#include <fmt/core.h>

#include "player/events/copy_info.h"
#include "player/services.h"
#include "res/copy.h"
#include "res/events.h"
#include "screens/events/common/event_countdown.h"
#include "screens/events/common/ranking_list.h"
#include "screens/social/widgets/parts.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace ui;

constexpr engine::Size kPanelSize{560, 760};
constexpr engine::Size kListSize{490, 500};
constexpr engine::Size kOwnRowSize{472, 72};

RankingRow rowOf(const player::PlayerInfo& card) {
    return {card, card.getRank(), card.getCopyScore()};
}

}  // namespace

std::string copyRankTimeText(core::Seconds remaining) {
    using namespace core;
    if (remaining <= 0) return text(res::text::event_expire);
    // Exactly two days already take the wording in days. Two days and 7,384 seconds give 2, "02",
    // "03" and "04": each remainder is taken from the unit above, and the days alone are not
    // padded.
    constexpr Seconds kDaysFrom = 2 * kDay;
    const auto twoDigits = [](Seconds count) { return fmt::format("{:02}", count); };
    // Under two days the clock is every event's; from then on the ranking names its days in words.
    const std::string time =
        remaining < kDaysFrom ? countdownText(remaining, kDaysFrom)
                              : text(res::text::copy_rank_days, remaining / kDay, twoDigits(remaining % kDay / kHour),
                                     twoDigits(remaining % kHour / kMinute), twoDigits(remaining % kMinute));
    return " " + text(res::text::ends_in, time) + " ";
}

LayerCopyRank::LayerCopyRank() {
    Panel& panel = addPanel(kPanelSize, text(res::text::Rank));
    const auto timeLeft = [] { return copyRankTimeText(timeLeftOf(player::ActivityType::levelcopy)); };
    addCountdownPlate(panel, {0, 288}, timeLeft, [this] {
        if (isCloseEnable()) services().customManager.addLayerCopyHelp();
    });
    _page = &addGroup(panel, {});
    _list = &placeAt(_page->add<RankingList>(kListSize), {0, 2});
    showOwnRow();

    // The answer may come after the popup is gone. The handle is then empty and the answer is
    // dropped; a raw `this` would dangle.
    services().player.userData.getCopyInfo().askForRanking([popup = engine::Handle<LayerCopyRank>(this)](auto cards) {
        if (popup) cards ? popup->showRanking(std::move(*cards)) : popup->showFailure();
    });
}

void LayerCopyRank::showRanking(std::vector<player::PlayerInfo> cards) {
    std::vector<RankingRow> rows;
    for (player::PlayerInfo& card : cards) {
        // Comes before rowOf, so that the row is made from the rechecked card.
        services().player.facebookFriends.recheckFBData(card);
        rows.push_back(rowOf(card));
    }
    _list->setRows(std::move(rows));
    showOwnRow();
}

// Called at the start and again with the ranking, so the earlier row must go first.
void LayerCopyRank::showOwnRow() {
    if (_ownRow) _ownRow->removeFromParent();
    _ownRow =
        &addRankingRow(*_page, {0, -298}, kOwnRowSize, rowOf(services().player.userData.identity.getFacebookInfo()));
}

void LayerCopyRank::showFailure() {
    _page->removeAllChildren();
    // Both nodes have just been removed; a pointer kept here would lead the next showOwnRow to a
    // node that is no longer on the page.
    _list = nullptr;
    _ownRow = nullptr;
    addEmptyNotice(*_page, {}, res::NETTIP, text(res::text::network_error));
}

}  // namespace screens
