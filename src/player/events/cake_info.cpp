/*
 * Runs the cake activity: pieces are collected by slot, exchanged in batches for materials, and
 * used up by the current cake's recipe. Pieces, materials and recipes are parallel arrays, indexed
 * by the slot number minus one. A cake type must be drawn before a recipe is looked up, so the
 * constructor and initWithInfo see to that. Making a cake leaves its type in place, and the caller
 * moves on with createCake.
 */
#include "player/events/cake_info.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/random.h"
#include "player/amounts.h"
#include "player/live/live_calendar.h"
#include "player/profile/progress.h"
#include "player/reports/event_tracker.h"
#include "player/reports/statistics_helper.h"
#include "player/save/archive.h"
#include "player/save/save_request.h"
#include "player/store/tool_model.h"

namespace player {

namespace {

constexpr int kCakes = 3;

}  // namespace

// Slots run from 1 to 5; at() throws for others. Slot 4, for example, turns 30 ducks into one
// material.
const CakeInfo::Slot& CakeInfo::getExchangeConfig(int slot) {
    using core::Obs;
    static constexpr std::array<Slot, kSlots> kTable{{
        {Obs::carrot, 8, "carrot"},
        {Obs::rat, 5, "rat"},
        {Obs::cabbage, 10, "grass"},
        {Obs::duck, 30, "duck"},
        {Obs::ox, 30, "ox"},
    }};
    return kTable.at(slot - 1);
}

// Recipe numbers stand in slot order, so type 2 needs 12, 12, 12, 8 and 25. The entries are
// static, and references to them outlast a change of cake.
const CakeInfo::Cake& CakeInfo::getCakeConfig(CakeType type) {
    using enum RewardName;
    static const std::array<Cake, kCakes> cakes{{
        {{5, 5, 5, 3, 10}, {{limitarrowsetting, 1}, {limitrearrange, 1}, {coin2, 500}}},
        {{12, 12, 12, 8, 25}, {{limitforceremove, 1}, {limitarrowsetting, 1}, {coin2, 1500}}},
        {{30, 30, 30, 15, 50}, {{diamond, 10}, {forceremove, 1}, {rearrange, 1}, {coin2, 5000}}},
    }};
    return cakes.at(core::toInt(type) - 1);
}

void CakeInfo::Saved::serialize(Archive& archive) {
    archive.field("_level", level);
    archive.field("_guideStep", guideStep);
    archive.field("_material", material);
    archive.field("_collect", collect);
    archive.field("_cakeType", cakeType, {1, kCakes});
}

// The default type -1 has no entry in the cake table, so a fresh record draws one at once. This
// uses the context's random source, which must be ready by then.
CakeInfo::CakeInfo(const EventContext& context) : _context(context) {
    drawCake();
}

void CakeInfo::initWithInfo(const core::JsonReader& saved) {
    _saved = restored<Saved>(saved, _context);
    // The restored record replaces the one drawn in the constructor, and may itself hold no cake.
    if (_saved.cakeType < 1) drawCake();
}

core::Json CakeInfo::getData() const {
    return savedForm(_saved);
}

void CakeInfo::bringBackStamps(Archive& archive) {
    _saved.serialize(archive);
}

void CakeInfo::bindLevel() {
    const auto* period = _context.calendar.getActivity(ActivityType::cake);
    if (!period || period->level <= _saved.level) return;
    // Pieces and materials are dropped and only the guide step survives. The type falls back to
    // -1, so the draw that follows is open to all three cakes.
    _saved = {.level = period->level, .guideStep = _saved.guideStep};
    createCake();
}

bool CakeInfo::isCakeShow() const {
    return _context.calendar.isActivityOpen(ActivityType::cake) && _context.progress.getCurLevel() >= kLowestLevel;
}

// A piece that matches no slot changes nothing and saves nothing.
void CakeInfo::addCollectionByType(core::Obs piece, int count) {
    for (int slot = 1; slot <= kSlots; ++slot) {
        if (getExchangeConfig(slot).piece != piece) continue;
        addTo(_saved.collect[slot - 1], count);
        _context.save.saveData();
    }
}

// One call takes one batch. At slot 2, with rate 5, 12 pieces leave 7 and then 2, and a third call
// returns false.
bool CakeInfo::exchangeCollection(int slot) {
    if (!isCollectionValid(slot)) return false;
    _saved.collect[slot - 1] -= getExchangeConfig(slot).rate;
    addTo(_saved.material[slot - 1], 1);
    _context.tracker.logCakeInfo(getExchangeConfig(slot).label);
    _context.statistics.sendCustomEvent(getEventId(stat::CAKE_GIFT, stat::CAKE_EXCHANGE), slot);
    _context.save.saveData();
    return true;
}

bool CakeInfo::isMaterialValid(int slot) const {
    return getMaterialNumByType(slot) >= getCurrentCakeConfig().recipe.at(slot - 1);
}

bool CakeInfo::isCakeMakable() const {
    // Compares slot by slot, so a surplus in one slot can't make up for a shortage in another.
    return std::ranges::equal(_saved.material, getCurrentCakeConfig().recipe, std::greater_equal{});
}

bool CakeInfo::makeCurrentCake() {
    if (!isCakeMakable()) return false;
    const Cake& cake = getCurrentCakeConfig();
    // Asked before the materials are taken, so a refusal costs the player nothing.
    if (!_context.toolModel.admits(cake.rewards)) return false;
    for (int i = 0; i < kSlots; ++i) _saved.material[i] -= cake.recipe[i];
    _context.toolModel.claimTools(cake.rewards, getEventId(stat::CAKE_GIFT, stat::CAKE_GIFT_REWARD, _saved.cakeType));
    _context.statistics.sendCustomEvent(getEventId(stat::CAKE_GIFT, stat::CAKE_GIFT_REWARD), _saved.cakeType);
    _context.tracker.logCakeInfo(fmt::format("Cake{}", _saved.cakeType));
    return true;
}

void CakeInfo::createCake() {
    drawCake();
    _context.save.saveData();
}

bool CakeInfo::changeCake() {
    constexpr EventId kEventId = getEventId(stat::CAKE_GIFT, stat::CAKE_REFRESH);
    // Payment comes before the draw; when it fails, the current cake stays.
    if (!_context.pay(kChangePrice, kEventId)) return false;
    createCake();
    _context.tracker.logCakeInfo("changeCake");
    _context.statistics.sendCustomEvent(kEventId, 1);
    return true;
}

// Removes the current type from the choice, so a redraw always gives a different cake: type 2
// leaves 1 and 3. With -1 nothing is removed. Saving is left to the caller.
void CakeInfo::drawCake() {
    std::vector<int> others{1, 2, 3};
    std::erase(others, _saved.cakeType);
    _saved.cakeType = _context.random.pick(others);
}

// True while the guide is still due and at least one slot holds a full batch, so the guide has an
// exchange to show.
bool CakeInfo::needGuideExchange() const {
    if (_saved.guideStep > 0) return false;
    for (int slot = 1; slot <= kSlots; ++slot) {
        if (isCollectionValid(slot)) return true;
    }
    return false;
}

void CakeInfo::guideExhange() {
    // Saves only on the first call, when the step was still 0.
    if (std::exchange(_saved.guideStep, 1) == 0) _context.save.saveData();
}

}  // namespace player
