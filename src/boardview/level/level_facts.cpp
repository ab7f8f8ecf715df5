/*
 * Collects into one plain value what a level needs from the profile and the running events, so
 * that the model can be built from that value and the level's number.
 */
#include "boardview/level/level_facts.h"

#include "player/events/adventure_info.h"
#include "player/events/cake_info.h"
#include "player/events/christmas_info.h"
#include "player/events/copy_info.h"
#include "player/events/easter_info.h"
#include "player/events/vs_info.h"
#include "player/profile/user_data.h"

namespace boardview {
namespace {

std::optional<core::Obs> animalOf(player::Team team) {
    if (team == player::Team::none) return std::nullopt;
    // Any team that is neither none nor cat becomes the dog.
    return team == player::Team::cat ? core::Obs::cat : core::Obs::dog;
}

}  // namespace

board::LevelFacts gatherLevelFacts(player::UserData& profile, int level, std::uint64_t seed) {
    using core::ToolType;
    // One temporary booster of a type is enough for it to count as held.
    const auto holds = [&profile](ToolType type) { return profile.boosters.getTempToolNum(type) > 0; };
    // Read ahead of the rest because a copy challenge also switches the Easter event off.
    const bool copyChallenge = profile.getCopyInfo().isPlaying();
    // One star is enough for hasStar, and a missing fish group level becomes 0.
    return {
        .seed = seed,
        .curLevel = profile.progress.getCurLevel(),
        .hasStar = profile.progress.levelInfo(level).starNum > 0,
        .copyChallenge = copyChallenge,
        .easter = !copyChallenge && profile.getEasterInfo().isEasterDayShow(level),
        .cake = profile.getCakeInfo().isCakeShow(),
        .team = animalOf(profile.getVSInfo().getTeamType()),
        .fishGroupLevel = profile.getAdvInfo().getGroupLevel().value_or(0),
        .deerGuided = profile.getChristmasInfo().isGuided(),
        .initTools = {.rearrange = holds(ToolType::rearrange),
                      .moveadd5 = holds(ToolType::moveadd5),
                      .arrowsetting = holds(ToolType::arrowsetting)},
    };
}

}  // namespace boardview
