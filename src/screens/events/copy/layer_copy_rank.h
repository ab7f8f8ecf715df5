#pragma once

#include <string>
#include <vector>

#include "core/clock.h"
#include "player/profile/player_info.h"
#include "ui/popup/pop_layer.h"

namespace screens {

class RankingList;

/// " Ends in 2 days 05:00:00 " from two whole days on, " Ends in 29:00:00 " under them, in the player's language, and
/// from 0 on the word that the event is over.
std::string copyRankTimeText(core::Seconds remaining);

/// The running ranking of the copy challenge, with the player's own row under it. It asks the server once.
class LayerCopyRank : public ui::PopLayer {
public:
    LayerCopyRank();

private:
    void showRanking(std::vector<player::PlayerInfo> cards);
    void showOwnRow();
    void showFailure();

    /// Holds the list and the own row, or else the word that the server can't be reached.
    engine::Node* _page = nullptr;
    RankingList* _list = nullptr;
    engine::Node* _ownRow = nullptr;
};

}  // namespace screens
