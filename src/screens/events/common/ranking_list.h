#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "player/profile/player_info.h"

namespace engine {
class TableView;
}

namespace screens {

struct RankingRow {
    player::PlayerInfo card;
    /// From 1. One that is not known or is beyond 1000 reads "1000+".
    int rank = 0;
    int count = 0;
};

/// Cards that are in order already, ranked from 1, each with the count that `countOf` reads.
std::vector<RankingRow> rankedRows(const std::vector<player::PlayerInfo>& cards,
                                   int (player::PlayerInfo::*countOf)() const);

/// One player's card: medal or rank, avatar, name, and the count beside `icon`, if any. The own card is green.
engine::Node& addRankingRow(engine::Node& parent, engine::Vec2 at, engine::Size size, const RankingRow& row,
                            std::string_view icon = {});

/// A scrolling list of such cards in an inset. It is placed by its centre.
class RankingList : public engine::Node {
public:
    static constexpr float kRowHeight = 75;

    /// `icon` pictures what is counted.
    explicit RankingList(engine::Size size, std::string_view icon = {});

    /// Shows these from the top.
    void setRows(std::vector<RankingRow> rows);
    const std::vector<RankingRow>& rows() const { return _rows; }
    /// Brings the player's own row to the middle, as far as the list reaches.
    void scrollToOwnRow();

private:
    std::vector<RankingRow> _rows;
    engine::TableView* _table = nullptr;
};

}  // namespace screens
