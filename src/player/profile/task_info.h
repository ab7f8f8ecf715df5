#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/json.h"
#include "player/context.h"
#include "player/profile/task_ladders.h"

namespace player {

class Archive;
class Progress;
class ToolModel;

/// One row of the task list: the current rung of one task.
struct TaskData {
    TaskKind kind;
    int state;  ///< The rung, from 1.
    int count;
    int targetCount;
    Goods targetReward;

    bool isClaimable() const { return count >= targetCount; }
};

/// The task ladder. The counts of stars and of unlocked levels are read from the progress, so they are never stale.
class TaskInfo {
public:
    TaskInfo(const Context& context, const Progress& progress) : _context(context), _progress(progress) {}

    void initWithInfo(const core::JsonReader& saved);
    /// The ladder holds counts and no stamp, so bringing stamps back (Archive::bringingBack) finds nothing here.
    void bringBackStamps(Archive& /*archive*/) {}
    core::Json getData() const;
    /// Takes over the six tasks of a record from before the ladder.
    void migrate(const core::JsonReader& taskFinished);

    /// Counts a level won or skipped.
    void playLevel() { count(TaskKind::playLevel, 1); }
    /// Counts a booster or an energy bag used, if it has a task.
    void useToolByType(core::ToolType type);
    void useDiamond(int spent) { count(TaskKind::useDiamond, spent); }
    void purchaseDiamond() { count(TaskKind::purchaseDiamond, 1); }

    /// Absent once the task's last rung is claimed.
    std::optional<TaskData> getTask(TaskKind kind) const;
    /// The rows to show: the claimable tasks first, each group in kind order.
    std::vector<TaskData> getValidConfig() const;
    int getCompleteTaskNum() const;
    bool isNewBieTaskFinished() const { return getValidConfig().empty(); }

    /// Pays the task's current rung through `rewards` and moves to the next. False unless it is claimable and its
    /// reward fits the bag.
    bool claim(TaskKind kind, ToolModel& rewards);

private:
    struct Task {
        int count = 0;
        int state = 1;
    };

    Task& task(TaskKind kind);
    int countOf(TaskKind kind) const;
    void count(TaskKind kind, int amount);

    const Context& _context;
    const Progress& _progress;
    std::array<Task, kTaskKinds> _tasks;
};

}  // namespace player
