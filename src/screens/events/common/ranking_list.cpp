/*
 * Draws ranked player cards, one at a time or as a scrolling table of them. The table keeps no
 * data of its own: its callbacks read `_rows` through the list whenever it needs a count or a
 * cell, so `_rows` must be current before the table reloads. Ranks are given by position in
 * rankedRows and drawn as they stand, so nothing here sorts.
 */
#include "screens/events/common/ranking_list.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "engine/widgets/table_view.h"
#include "player/services.h"
#include "screens/social/widgets/avator_sprite.h"
#include "screens/social/widgets/parts.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace ui;

constexpr int kLastShownRank = 1000;
constexpr std::array kMedals{res::MEDAL1, res::MEDAL2, res::MEDAL3};

/// Between the inset's edge and the cards, and between two cards.
constexpr engine::Size kListMargins{18, 10};
constexpr float kCardGap = 5;
/// From the card's left edge.
constexpr float kRankX = 38;
constexpr float kAvatarX = 98;
constexpr float kNameX = 134;
constexpr float kAvatarSide = 54;
constexpr engine::Size kCountSize{128, 36};
/// The card's face lies a little above its middle.
constexpr float kFaceY = 2;

// Ranks 1 to 3 take a medal from index rank - 1. Rank 4 to 1000 is printed as a number, while 0, a
// negative rank and 1001 all read "1000+".
void addRank(engine::Node& card, engine::Vec2 at, int rank) {
    if (rank >= 1 && rank <= std::ssize(kMedals)) {
        addPicture(card, at, kMedals[static_cast<std::size_t>(rank - 1)], kAvatarSide);
        return;
    }
    const bool isListed = rank >= 1 && rank <= kLastShownRank;
    addText(card, at, isListed ? std::to_string(rank) : fmt::format("{}+", kLastShownRank),
            kHeading.colored(ink::kBrown).fitting(58));
}

void addCount(engine::Node& card, engine::Vec2 at, int count, std::string_view icon) {
    // An icon takes 26 from the plate's left, so the number moves 13 to the right and must fit 128
    // - 26 - 18 = 84. Without one it is centred and has 110.
    const float iconRoom = icon.empty() ? 0 : 26;
    auto& plate = addPill(card, at, res::PLATE, kCountSize);
    if (!icon.empty()) addPicture(plate, {8 - kCountSize.width / 2, 0}, icon, 50);
    addText(plate, {iconRoom / 2, 0}, std::to_string(count),
            kOutlined.sized(23).fitting(kCountSize.width - iconRoom - 18));
}

}  // namespace

std::vector<RankingRow> rankedRows(const std::vector<player::PlayerInfo>& cards,
                                   int (player::PlayerInfo::*countOf)() const) {
    std::vector<RankingRow> rows;
    // The size is read before the push, so the first card gets 0 + 1 = 1. Cards with equal counts
    // still get different ranks.
    for (const auto& card : cards) rows.push_back({card, static_cast<int>(rows.size()) + 1, (card.*countOf)()});
    return rows;
}

engine::Node& addRankingRow(engine::Node& parent, engine::Vec2 at, engine::Size size, const RankingRow& row,
                            std::string_view icon) {
    auto& card = addFrame(parent, at, isOwn(row.card) ? res::ROW_MINE : res::ROW, size);
    const float left = -size.width / 2;
    addRank(card, {left + kRankX, kFaceY}, row.rank);
    // `row` is const, so the recheck gets a copy, and avatar and name are both drawn from that
    // copy afterwards.
    player::PlayerInfo who = row.card;
    ui::services().player.facebookFriends.recheckFBData(who);
    addAvatar(card, {left + kAvatarX, kFaceY}, who, kAvatarSide);
    // The name gets what is left after 134 before it, the plate's 128 and 36 for margin and gap:
    // 202 on a card 500 wide.
    addPlayerName(card, {left + kNameX, kFaceY}, who, size.width - kNameX - kCountSize.width - 36);
    addCount(card, {(size.width - kCountSize.width) / 2 - 12, kFaceY}, row.count, icon);
    return card;
}

// The cell callback keeps `icon` as a view, so its characters must outlive the list.
RankingList::RankingList(engine::Size size, std::string_view icon) {
    setContentSize(size);
    setAnchor(engine::anchor::kCenter);
    const engine::Size cardSize{size.width - kListMargins.width, kRowHeight - kCardGap};
    const engine::TableSource source{
        .count = [this] { return static_cast<int>(_rows.size()); },
        .cellLength = [](int) { return kRowHeight; },
        .fillCell =
            [this, cardSize, icon](engine::Node& cell, int index) {
                addRankingRow(cell, {}, cardSize, _rows.at(static_cast<std::size_t>(index)), icon);
            },
    };
    const engine::Size view{size.width, size.height - kListMargins.height};
    _table = &addInset(*this, {}, size).add<engine::TableView>(view, engine::Axis::vertical, source);
    // The view is 10 shorter than the inset, so raising it by 5 leaves the same gap at both ends.
    _table->setPosition(0, kListMargins.height / 2);
}

// The rows are replaced first because reload asks the callbacks for them. The offset is then
// reset, or a longer list's old scroll position could remain.
void RankingList::setRows(std::vector<RankingRow> rows) {
    _rows = std::move(rows);
    _table->reload();
    _table->setOffset(0);
}

void RankingList::scrollToOwnRow() {
    const auto own = std::ranges::find_if(_rows, isOwn, &RankingRow::card);
    if (own == _rows.end()) return;
    // Half of the free height goes above the row: in a table 400 high that is (400 - 75) / 2 =
    // 162.5. Without an own row the list stays where it is.
    _table->setOffset(_table->offsetOf(static_cast<int>(own - _rows.begin())) - (_table->height() - kRowHeight) / 2);
}

}  // namespace screens
