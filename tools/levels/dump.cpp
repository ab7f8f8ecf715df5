/*
 * Turns a loaded level record into the JSON tree of its stored form. The `entry` overloads write
 * single values, `plain` and `counted` wrap lists of them, and `storedForm` puts the results under
 * their keys. Two of the keys appear only when they have something to say.
 */
#include "levels/dump.h"

#include "core/numbers.h"

namespace levels {
namespace {

using core::Json;
using core::toInt;

/// Every record has this mode, and nothing reads it.
constexpr int kMode = 2;
/// A hat's outcome is stored as (count - 1) * this + type.
constexpr int kOutcomeCountStep = 10000;

Json entry(int number) {
    return number;
}
Json entry(board::Cell cell) {
    return Json::object({{"x", cell.x}, {"y", cell.y}});
}
Json entry(const board::Target& target) {
    return Json::list({toInt(target.type), target.count});
}
Json entry(const board::FallShare& share) {
    return Json::list({toInt(share.type), share.percent});
}
Json entry(const board::Portal& portal) {
    return Json::list({entry(portal.entry), entry(portal.exit)});
}
Json entry(const board::Placement& placed) {
    return Json::list({Json::object({{"type", toInt(placed.type)}, {"count", placed.count}}), entry(placed.cell)});
}
// Three of type 7 give (3 - 1) * 10000 + 7 = 20007; a count of 1 leaves the bare type.
Json entry(const board::HatOutcome& outcome) {
    return Json::list({(outcome.count - 1) * kOutcomeCountStep + toInt(outcome.type), outcome.weight});
}

// The element type picks the overload of `entry`. A new one has to stand above this template,
// since argument-dependent lookup searches the element's namespace, not this one.
template <class List>
Json plain(const List& items) {
    return Json::listOf(items, [](const auto& item) { return entry(item); });
}

template <class List>
Json counted(const List& items) {
    return Json::list({items.size(), plain(items)});
}

}  // namespace

Json storedForm(const board::LevelConfig& config) {
    Json record = Json::object({
        {"width", config.width},
        {"height", config.height},
        {"mode", kMode},
        {"move", config.move},
        {"target", counted(config.target)},
        {"starScore", counted(config.starScore)},
        {"fallTypeAndProp", counted(config.fallTypeAndProp)},
        {"stone", counted(config.stone)},
        {"fall", counted(config.fall)},
        {"box", counted(config.box)},
        {"connect", counted(config.connect)},
        {"obstruct", counted(config.obstruct)},
        {"ground", counted(config.ground)},
    });
    // Unlike the lists above, the outcomes carry no count: they follow the hat's kind in a pair.
    if (!config.changePossible.empty()) {
        record.add("changePossible", Json::list({Json::list({toInt(core::Obs::hat), plain(config.changePossible)})}));
    }
    if (config.extraType > 0) record.add("extraType", config.extraType);
    return record;
}

}  // namespace levels
