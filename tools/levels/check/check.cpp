/*
 * Judges each record by itself and then against the others. The rules write their breaches into a
 * Review; checkCatalogue puts the record's name before each of them and adds what shows only
 * across records. Neighbours are compared just one record back, so the span must come in the order
 * that loadCatalogue gives.
 */
#include "levels/check/check.h"

#include <map>

#include "board/level/level_manager.h"
#include "board/level_facts.h"
#include "levels/check/rules.h"
#include "levels/dump.h"

namespace levels {
namespace {

using board::LevelConfig;
using Breaches = std::vector<std::string>;

/// The levels that the game can ask for by their own number.
std::vector<int> allLevels() {
    constexpr std::pair<int, int> kRanges[] = {{1, board::kLastMainLevel},
                                               {board::kFirstFishLevel, board::kLastFishLevel},
                                               {board::kFirstChristmasLevel, board::kLastChristmasLevel}};
    std::vector<int> levels;
    for (const auto& [first, last] : kRanges) {
        for (int level = first; level <= last; ++level) levels.push_back(level);
    }
    return levels;
}

// Goes by name, so a record whose config failed to load still counts as present and is reported
// for its load error alone.
void findGaps(std::span<const Record> records, Breaches& breaches) {
    std::set<std::string> names;
    for (const Record& record : records) names.insert(record.name);
    for (const int level : allLevels()) {
        const std::string name = fmt::format("levelConfig_{}", level);
        if (!names.contains(name)) breaches.push_back(name + ": is missing");
    }
}

/// The board alone, without the settings.
std::string layoutOf(LevelConfig config) {
    // The config came by value, so the record keeps its settings. A setting that is stored but not
    // reset here would make equal boards look different.
    config.move = config.extraType = 0;
    config.starScore = {};
    config.target.clear();
    config.fallTypeAndProp.clear();
    config.changePossible.clear();
    return storedForm(config).dump();
}

void findTwins(std::span<const Record> records, Breaches& breaches) {
    std::map<std::string, std::string> firstWithLayout;
    for (const Record& record : records) {
        if (record.isGuide || !record.config) continue;
        // emplace keeps the first holder: of three equal boards, the second and the third are both
        // reported against the first.
        const auto [first, isNew] = firstWithLayout.emplace(layoutOf(*record.config), record.name);
        if (!isNew) breaches.push_back(fmt::format("{}: has the layout of {}", record.name, first->second));
    }
}

void compareNeighbours(const Record& before, const Record& record, Breaches& breaches) {
    if (!before.config || !record.config || before.isGuide != record.isGuide) return;
    const LevelConfig& a = *before.config;
    const LevelConfig& b = *record.config;
    const bool sameShape = a.width == b.width && a.height == b.height && a.stone == b.stone;
    // The boards of one tutorial must share width, height and holes; other differences between
    // them are allowed.
    if (record.isGuide && a.level == b.level && !sameShape) {
        breaches.push_back(fmt::format("{}: differs in shape from {}", record.name, before.name));
    }
    // Main levels in a row may share a shape or the targets, but not both.
    if (!record.isGuide && board::isMainLevel(b.level) && sameShape && a.target == b.target) {
        breaches.push_back(fmt::format("{}: has the shape and targets of {}", record.name, before.name));
    }
}

}  // namespace

Breaches findBreaches(const LevelConfig& config, bool isGuide) {
    // One Review passes through all the rules, so a later rule can see whether an earlier one
    // found something.
    Review review(config);
    checkRecord(review);
    // Nothing falls on a tutorial board, and nobody wins it.
    if (isGuide) return review.breaches;

    checkFlow(review);
    switch (board::levelModeOf(config.level)) {
        case board::LevelMode::normal: checkMainLevel(review); break;
        case board::LevelMode::fish: checkFishPage(review); break;
        case board::LevelMode::christmas: checkChristmasLevel(review); break;
    }
    return review.breaches;
}

Breaches checkCatalogue(std::span<const Record> records) {
    Breaches breaches;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const Record& record = records[i];
        // Without a config there is nothing to judge; the error message stands as the breach, with
        // no name put before it.
        if (!record.config) {
            breaches.push_back(record.config.error().message);
            continue;
        }
        for (const std::string& breach : findBreaches(*record.config, record.isGuide)) {
            breaches.push_back(fmt::format("{}: {}", record.name, breach));
        }
        if (i > 0) compareNeighbours(records[i - 1], record, breaches);
    }
    findGaps(records, breaches);
    findTwins(records, breaches);
    return breaches;
}

}  // namespace levels
