#pragma once

#include <array>
#include <optional>
#include <vector>

#include "board/grid/struct_obj_info.h"
#include "board/level/level_config.h"

namespace core {
class Random;
}

namespace board {

/// When the next carrot is due.
class CarrotConfig {
public:
    CarrotConfig(int targetCount, int onBoard) : _isNext(onBoard == 0), _count(targetCount - onBoard) {}

    /// Whether the piece that is drawn now must be a carrot, which then counts as spawned.
    bool takeIfDue();
    void incRound() { ++_round; }
    void enableFall();

private:
    bool _isNext;
    /// The moves since a carrot was last spawned or collected.
    int _round = 0;
    /// The carrots that may still come.
    int _count;
};

/// Draws the new pieces of a level by the odds of its record, which must have passed checkRecord.
class FallPropData {
public:
    FallPropData(const LevelConfig& config, core::Random& random);

    Obs getAnimalFallType();
    /// Puts a random animal under `hat` or `balloon`; any other kind stays as it is.
    Obs getRealFallType(Obs type);
    /// The kind of a new random piece.
    Obs createObjType();
    /// What comes out from under a hat.
    PieceKind getHatFallType();
    /// Whether the level spawns this kind.
    bool isPossibleType(Obs type) const;

    /// Starts the carrot schedule, if the level asks for carrots.
    void createCarrotInfo();
    void incCarrotRound();
    /// More of `type` is wanted after one was collected.
    void setForceNextFall(Obs type);

    /// The top of `column` spawns these pieces first, from the front.
    void setLastConfig(int column, std::vector<PieceKind> pieces) { _lastConfigInfo[column] = std::move(pieces); }
    /// The next piece for a spawn cell of `column`.
    PieceKind getLastConfigTopInfo(bool isTopRow, int column);

private:
    struct Chance {
        PieceKind kind;
        int weight;
    };

    static void rescale(std::vector<Chance>& chances);
    PieceKind draw(const std::vector<Chance>& chances);

    const LevelConfig& _levelConfig;
    core::Random& _random;
    std::vector<Chance> _fallDownSet;
    std::vector<Chance> _animalTypeSet;
    std::vector<Chance> _hatPossible;
    std::array<std::vector<PieceKind>, LevelConfig::kMaxWidth> _lastConfigInfo;
    std::optional<CarrotConfig> _carrotInfo;
};

/// The sum of a level's spawn shares.
inline constexpr int kWholeShare = 100;

}  // namespace board
