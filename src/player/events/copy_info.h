#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/clock.h"
#include "core/json.h"
#include "core/lifetime.h"
#include "player/events/event_context.h"
#include "player/profile/player_info.h"
#include "player/store/reward.h"

namespace player {

class Archive;
struct ActivityRecord;

/// The copy challenge: a chain of three main levels won in a row, whose scores add up to a ranked total.
class CopyInfo {
public:
    static constexpr int kSteps = 3;
    /// Row 1 of the gift table is for a completed chain, rows 2 to 9 for the rank brackets.
    static constexpr int kCompletionRow = 1;
    static constexpr int kGiftRows = 9;

    static const Rewards& getGiftConfig(int row);

    explicit CopyInfo(const EventContext& context) : _context(context) {}

    /// A step that was being played when the profile was saved counts as lost.
    void initWithInfo(const core::JsonReader& saved);
    core::Json getData() const;

    bool isLevelCopyShow() const;
    /// The step, 1 to 3; 4 once the chain is complete.
    int getCurLevel() const { return _saved.levelCur; }
    bool isComplete() const { return _saved.levelCur > kSteps; }
    /// The main level that the current step plays; absent unless the server names one that exists.
    std::optional<int> getConvertLevel() const;

    bool isPlaying() const { return _saved.isPlaying; }
    void setChallenge(bool isPlaying);
    /// Moves to the next step, and uploads the chain if that completes it.
    void winStep(int score);
    /// After a lost or abandoned step: back to step 1, without the chain's score.
    void resetInfo();
    /// The board has yet to move the avatar onto the step just reached.
    bool needMoveToNext() const { return _moveToNext; }
    void stopMoveToNext() { _moveToNext = false; }
    bool hasGuided() const { return _saved.hasGuided; }
    void setGuided() { _saved.hasGuided = true; }

    /// Sends a completed chain that the server has not confirmed. One from an earlier window is dropped.
    void uploadScore();
    bool hasClaimed() const { return _saved.hasClaimed; }
    /// Pays the completion gift. False unless the chain is complete and unpaid.
    bool claimCompleteLevel();
    /// The rest of the cool-down after a completion; negative when it is over.
    core::Seconds getRemainTime() const;
    /// Restarts a chain that is confirmed, paid and cooled down.
    void checkRemainTime();
    /// Walks the saved fields with an archive that brings stamps back (Archive::bringingBack).
    void bringBackStamps(Archive& archive);

    /// Follows the calendar: while a window has not ended its rank is unknown; afterwards it is asked for.
    void bindLevel();
    void askForLastRank();
    /// The final rank that is still to be paid; 0 for none, -1 while unknown.
    int getLastRank() const { return _saved.rankState; }
    /// The gift row of that rank.
    int getRankId() const;
    /// Pays the rank gift. False unless one is due.
    bool claimRankBonus();

    /// Fetches the running ranking, and notes the own score and rank on the own card. `onAnswer` gets no rows when
    /// the request fails, and must look after its own lifetime.
    void askForRanking(const std::function<void(std::optional<std::vector<PlayerInfo>> rows)>& onAnswer);

private:
    struct Saved {
        bool hasGuided = false;
        bool hasClaimed = false;
        int rankState = -1;
        int dataScore = 0;  ///< Of the current chain.
        int levelCur = 1;
        core::Seconds lastTime = -1;  ///< When the chain was completed.
        bool isPlaying = false;
        int totalScore = 0;  ///< As the server has confirmed it.

        void serialize(Archive& archive);
    };

    const ActivityRecord* period() const;
    void confirmUpload(int total, const core::JsonReader& reply);

    const EventContext& _context;
    Saved _saved;
    bool _moveToNext = false;
    bool _isUploading = false;
    /// Answers to an earlier profile's requests must not reach this one.
    core::Lifetime _profile;
};

}  // namespace player
