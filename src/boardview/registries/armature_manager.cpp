/*
 * Lends out animations from pools keyed by animation name and takes them back reset. Loading is
 * cut into small calls for use across frames: loadArmatureSource() reads one file a call, and
 * preSaveArmature() then fills the pools one animation at a time. In play, getArmature() takes
 * from a pool or makes a new animation when it is empty, and recycleArmature() returns it, which
 * playOnce() arranges by itself on completion.
 */
#include "boardview/registries/armature_manager.h"

#include <set>

#include "boardview/registries/armature_names.h"
#include "core/log.h"
#include "engine/animation/animation.h"
#include "engine/animation/animation_library.h"
#include "frame/services.h"
#include "ui/time_counter.h"

namespace boardview {
namespace {

// The number that should lie idle in the pool of `id` before play starts. The targets add up to
// 340, so at ten a frame filling empty pools takes 34 frames or more.
struct PoolTarget {
    Obs id;
    std::size_t count;
};

// clang-format off
constexpr PoolTarget kPreSaved[] = {
    {Obs::cat1, 30},    {Obs::cat2, 10},    {Obs::cat3, 10},
    {Obs::dog1, 30},    {Obs::dog2, 10},    {Obs::dog3, 10},
    {Obs::pig1, 30},    {Obs::pig2, 10},    {Obs::pig3, 10},
    {Obs::duck1, 30},   {Obs::duck2, 10},   {Obs::duck3, 10},
    {Obs::ox1, 30},     {Obs::ox2, 10},     {Obs::ox3, 10},
    {Obs::rabbit1, 30}, {Obs::rabbit2, 10}, {Obs::rabbit3, 10},
    {Obs::backeffect1, 20}, {Obs::backeffect2, 20},
};
// clang-format on

constexpr int kPreSavesPerFrame = 10;
constexpr float kMillisPerSecond = 1000;

/// An id without an animation gives a name that the library reports as missing.
std::string_view nameOf(Obs id) {
    return getOriginName(id).value_or("unnamed armature");
}

// Several animations can share a file, and the set keeps each file from being loaded twice.
std::vector<std::string> groupFiles() {
    std::set<std::string> files;
    for (const ArmatureName& row : armatureNames()) {
        if (const auto file = engine::animations().fileOf(row.name)) files.insert(*file);
    }
    return {files.begin(), files.end()};
}

}  // namespace

ArmatureManager::ArmatureManager() = default;
ArmatureManager::~ArmatureManager() = default;

bool ArmatureManager::loadArmatureSource() {
    // Absent means not asked yet, empty means done. With three files, three calls answer false and
    // the fourth answers true.
    if (!_loadingArray) _loadingArray = groupFiles();
    if (_loadingArray->empty()) return true;
    engine::animations().loadGroup(_loadingArray->back());
    _loadingArray->pop_back();
    return false;
}

bool ArmatureManager::preSaveArmature() {
    for (const auto& [id, count] : kPreSaved) {
        Pool& pool = poolOf(nameOf(id));
        if (pool.size() >= count) continue;
        pool.push_back(getArmatureWithNoRecycle(id));
        return false;
    }
    return true;
}

bool ArmatureManager::preSaveFor(float seconds) {
    const ui::TimeCounter stopwatch(frame::services().host.clock);
    for (int call = 0; call < kPreSavesPerFrame; ++call) {
        if (preSaveArmature()) return true;
        // Checked after the call, so each frame makes some progress even with no time to spare,
        // and the last call may overrun the limit.
        if (static_cast<float>(stopwatch.getDiff()) > seconds * kMillisPerSecond) break;
    }
    return false;
}

std::unique_ptr<Animation> ArmatureManager::getArmature(Obs id) {
    ++_getCount;
    Pool& pool = poolOf(nameOf(id));
    if (pool.empty()) return getArmatureWithNoRecycle(id);
    auto armature = std::move(pool.back());
    pool.pop_back();
    // recycleArmature() stopped it, so the first movement has to be started again.
    armature->play(0);
    return armature;
}

std::unique_ptr<Animation> ArmatureManager::getArmatureWithNoRecycle(Obs id) {
    auto armature = std::make_unique<Animation>(nameOf(id));
    armature->play(0);
    return armature;
}

void ArmatureManager::recycleArmature(Animation& armature) {
    armature.stop();
    armature.onMovement({});
    armature.onFrameEvent({});
    armature.stopAllActions();
    armature.setScale(1);
    armature.setOpacity(engine::kOpaque);
    armature.setVisible(true);
    armature.setRotation(0);
    armature.setPosition({});
    ++_recyleCount;
    // The pool is chosen by the animation's own name, so no id is needed. If detach() hands back
    // nothing, nothing is pooled.
    if (auto owned = armature.detach()) poolOf(armature.name()).emplace_back(static_cast<Animation*>(owned.release()));
}

Animation& ArmatureManager::createArmature(Obs id, Vec2 position, int z, Node& parent) {
    Animation& armature = parent.addChild(getArmature(id), z);
    armature.setPosition(position);
    return armature;
}

Animation& ArmatureManager::playOnce(Obs id, Vec2 position, int z, Node& parent) {
    Animation& armature = createArmature(id, position, z, parent);
    // The handler captures this manager, which must therefore outlive the animation's run.
    armature.onComplete([this, &armature] { recycleArmature(armature); });
    return armature;
}

std::size_t ArmatureManager::idleCount() const {
    std::size_t count = 0;
    for (const auto& [name, pool] : _armatureArray) count += pool.size();
    return count;
}

void ArmatureManager::printCount() const {
    core::log("armatureCount\t{}\t{}", _getCount, _recyleCount);
}

ArmatureManager::Pool& ArmatureManager::poolOf(std::string_view name) {
    // The map compares without building a string, so one is made just for a name seen for the
    // first time.
    const auto found = _armatureArray.find(name);
    return found != _armatureArray.end() ? found->second : _armatureArray[std::string(name)];
}

}  // namespace boardview
