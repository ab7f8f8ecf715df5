/*
 * Keeps a count and a rung for each task and turns them into rows by looking up the rung's target
 * and reward. Kinds run from 1 to kTaskKinds and index the array at kind - 1. Star and level
 * counts come from the progress, the others from the use and purchase calls. A claim moves the
 * rung on but leaves the count, so targets measure a running total.
 */
#include "player/profile/task_info.h"

#include <algorithm>

#include "player/amounts.h"
#include "player/profile/progress.h"
#include "player/reports/statistics_helper.h"
#include "player/save/archive.h"
#include "player/save/save_request.h"
#include "player/store/tool_model.h"

namespace player {

namespace {

using core::ToolType;

constexpr std::pair<ToolType, TaskKind> kToolTasks[] = {
    {ToolType::rearrange, TaskKind::useRefresh},       {ToolType::arrowsetting, TaskKind::useArrowSetting},
    {ToolType::forceremove, TaskKind::useForceRemove}, {ToolType::energy1, TaskKind::useEnergyBag1},
    {ToolType::energy5, TaskKind::useEnergyBag5},      {ToolType::energy30, TaskKind::useEnergyBag30},
};

}  // namespace

void TaskInfo::initWithInfo(const core::JsonReader& saved) {
    // Kinds that the saved list lacks thus start at count 0 on rung 1.
    _tasks = {};
    for (const auto& [kind, pair] : numberedEntries(saved, {1, kTaskKinds})) {
        task(TaskKind{kind}) = {.count = pair.at(0).count().value_or(0), .state = pair.at(1).integerOr(1)};
    }
}

core::Json TaskInfo::getData() const {
    auto pairs = core::Json::list();
    for (int kind = 1; kind <= kTaskKinds; ++kind) {
        // For stars and levels this writes the progress value; after loading, countOf() passes
        // over the stored number and reads the progress again.
        pairs.push(core::Json::list({countOf(TaskKind{kind}), _tasks[kind - 1].state}));
    }
    return pairs;
}

// The old list holds three star tasks and then the three booster tasks, each 0 when claimed and 1 when only done.
void TaskInfo::migrate(const core::JsonReader& taskFinished) {
    constexpr int kClaimed = 0;
    constexpr int kDone = 1;
    constexpr std::size_t kStarTasks = 3;

    // Stops at the first star task not claimed: 0, 0, 1 moves the rung from 1 to 3. A missing
    // entry stops it too, since an empty optional does not equal 0.
    for (std::size_t i = 0; i < kStarTasks && taskFinished.at(i).integer() == kClaimed; ++i) {
        addTo(task(TaskKind::totalStar).state, 1);
    }
    std::size_t position = kStarTasks;
    for (const auto kind : {TaskKind::useRefresh, TaskKind::useArrowSetting, TaskKind::useForceRemove}) {
        const auto state = taskFinished.at(position++).integer();
        // A claimed task was also done, so it gets the count as well: 0 gives count 1 on rung 2,
        // and 1 gives count 1 on rung 1.
        if (state == kClaimed || state == kDone) count(kind, 1);
        if (state == kClaimed) addTo(task(kind).state, 1);
    }
}

void TaskInfo::useToolByType(ToolType type) {
    for (const auto& [tool, kind] : kToolTasks) {
        if (tool == type) count(kind, 1);
    }
}

std::optional<TaskData> TaskInfo::getTask(TaskKind kind) const {
    const auto ladder = ladderOf(kind);
    const int state = _tasks[core::toInt(kind) - 1].state;
    // The rung is loaded without a range check, so this test guards the index below. On a ladder
    // of 5, claiming the last rung leaves 6, which gives no row.
    if (state < 1 || state > std::ssize(ladder)) return std::nullopt;
    const Rung& rung = ladder[state - 1];
    return TaskData{kind, state, countOf(kind), rung.target, rung.reward};
}

std::vector<TaskData> TaskInfo::getValidConfig() const {
    std::vector<TaskData> rows;
    for (int kind = 1; kind <= kTaskKinds; ++kind) {
        if (const auto row = getTask(TaskKind{kind})) rows.push_back(*row);
    }
    // The stable form keeps kind order within both groups.
    std::ranges::stable_partition(rows, &TaskData::isClaimable);
    return rows;
}

int TaskInfo::getCompleteTaskNum() const {
    return static_cast<int>(std::ranges::count_if(getValidConfig(), &TaskData::isClaimable));
}

bool TaskInfo::claim(TaskKind kind, ToolModel& rewards) {
    const auto row = getTask(kind);
    // The bag is asked before anything changes, so a refused claim leaves the rung to be claimed
    // later.
    if (!row || !row->isClaimable() || !rewards.admits(row->targetReward)) return false;
    ++task(kind).state;
    rewards.claimGoods(row->targetReward, getEventId(stat::TASK_GIFT));
    // The row was copied before the rung moved, so the report carries the rung just paid: claiming
    // rung 2 reports 2, while the task is now on 3.
    _context.statistics.sendCustomEvent(getEventId(stat::TASK_GIFT, stat::TASK_NEWPLUS, core::toInt(kind)), row->state);
    return true;
}

TaskInfo::Task& TaskInfo::task(TaskKind kind) {
    return _tasks[core::toInt(kind) - 1];
}

int TaskInfo::countOf(TaskKind kind) const {
    // These two kinds bypass the stored count, so a change in the progress shows without a call
    // here.
    if (kind == TaskKind::totalStar) return _progress.getTotalStar();
    if (kind == TaskKind::unlockLevel) return _progress.getCurLevel();
    return _tasks[core::toInt(kind) - 1].count;
}

void TaskInfo::count(TaskKind kind, int amount) {
    addTo(task(kind).count, amount);
    _context.save.saveData();
}

}  // namespace player
