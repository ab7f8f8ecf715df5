/*
 * Decides what each new piece is. The constructor turns the record's odds into weighted lists,
 * which draw samples with one roll. createObjType puts the carrot schedule ahead of the odds, and
 * getLastConfigTopInfo puts a column's remembered pieces ahead of both. The schedule exists only
 * after createCarrotInfo has found a carrot target; until then the carrot calls do nothing.
 */
#include "board/gravity/fall_prop_data.h"

#include <algorithm>

#include "core/random.h"

namespace board {
namespace {

/// A carrot is due at exactly this many moves. If nothing is drawn then, it waits until one is collected.
constexpr int kMovesPerCarrot = 7;

}  // namespace

bool CarrotConfig::takeIfDue() {
    if (_count <= 0 || !(_isNext || _round == kMovesPerCarrot)) return false;
    _isNext = false;
    _round = 0;
    --_count;
    return true;
}

// Takes effect at the next createObjType, and only while carrots are left to spawn.
void CarrotConfig::enableFall() {
    _isNext = true;
    _round = 0;
}

FallPropData::FallPropData(const LevelConfig& config, core::Random& random) : _levelConfig(config), _random(random) {
    for (const auto& [type, percent] : config.fallTypeAndProp) {
        if (percent == 0) continue;
        _fallDownSet.push_back({{type}, percent});
        // Animals are listed a second time, so that a draw that must give an animal keeps their
        // relative odds.
        if (core::isAnimal(type)) _animalTypeSet.push_back({{type}, percent});
    }
    for (const auto& [type, count, weight] : config.changePossible) {
        const bool isAnimal = core::isAnimal(type) || type == Obs::animalrandom;
        if (weight > 0) _hatPossible.push_back({{type, isAnimal ? count - 1 : count}, weight});
    }
    rescale(_animalTypeSet);
    rescale(_hatPossible);
}

/// Turns weights into whole percentages. The last entry takes what rounding leaves.
void FallPropData::rescale(std::vector<Chance>& chances) {
    std::int64_t sum = 0;
    for (const Chance& chance : chances) sum += chance.weight;
    // An empty list also leaves here. It must not be drawn from, since draw() reads the first
    // entry unchecked.
    if (sum <= 0) return;
    int rest = kWholeShare;
    for (Chance& chance : chances) {
        // Division rounds down: weights 1, 1, 1 become 33 each, and the last is then raised to 34.
        chance.weight = static_cast<int>(std::int64_t{chance.weight} * kWholeShare / sum);
        rest -= chance.weight;
    }
    if (!chances.empty()) chances.back().weight += rest;
}

PieceKind FallPropData::draw(const std::vector<Chance>& chances) {
    int roll = _random.between(1, kWholeShare);
    auto chance = chances.begin();
    // With weights 20, 30, 50, a roll of 45 passes the first, leaving 25, and stops at the second.
    // There is no end check, so the weights must add up to kWholeShare.
    for (; chance->weight < roll; ++chance) roll -= chance->weight;
    return chance->kind;
}

Obs FallPropData::getAnimalFallType() {
    return draw(_animalTypeSet).type;
}

Obs FallPropData::getRealFallType(Obs type) {
    if (type == Obs::hat) return core::withHat(getAnimalFallType());
    return type == Obs::balloon ? core::withBalloon(getAnimalFallType()) : type;
}

Obs FallPropData::createObjType() {
    // A due carrot returns before any roll, so it uses up no random number.
    if (_carrotInfo && _carrotInfo->takeIfDue()) return Obs::carrot;
    return getRealFallType(draw(_fallDownSet).type);
}

PieceKind FallPropData::getHatFallType() {
    PieceKind kind = draw(_hatPossible);
    if (kind.type == Obs::animalrandom) kind.type = getAnimalFallType();
    return kind;
}

bool FallPropData::isPossibleType(Obs type) const {
    return std::ranges::any_of(_fallDownSet, [type](const Chance& chance) { return chance.kind.type == type; });
}

void FallPropData::createCarrotInfo() {
    const auto target = std::ranges::find(_levelConfig.target, Obs::carrot, &Target::type);
    if (target == _levelConfig.target.end()) return;
    const auto onBoard = std::ranges::count(_levelConfig.obstruct, Obs::carrot, &Placement::type);
    // Carrots already on the board count towards the target: 10 wanted with 3 placed leaves 7 to
    // spawn.
    _carrotInfo.emplace(target->count, static_cast<int>(onBoard));
}

void FallPropData::incCarrotRound() {
    if (_carrotInfo) _carrotInfo->incRound();
}

void FallPropData::setForceNextFall(Obs type) {
    if (_carrotInfo && type == Obs::carrot) _carrotInfo->enableFall();
}

PieceKind FallPropData::getLastConfigTopInfo(bool isTopRow, int column) {
    std::vector<PieceKind>& remembered = _lastConfigInfo[column];
    // Cells below the top row draw at random and leave the remembered pieces for the top.
    if (!isTopRow || remembered.empty()) return PieceKind::plain(createObjType());
    const PieceKind kind = remembered.front();
    remembered.erase(remembered.begin());
    return kind;
}

}  // namespace board
