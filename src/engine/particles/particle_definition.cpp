/*
 * Reads a particle effect from JSON into a ParticleDefinition, bringing values into the ranges
 * that Particle and ParticleSystem rely on. A file without a picture is refused; lists that are
 * left out keep their defaults. Callers of load get a definition either way.
 */
#include "engine/particles/particle_definition.h"

#include <fmt/core.h>

#include <utility>

#include "engine/runtime/diagnostics.h"
#include "engine/runtime/director.h"
#include "engine/runtime/file_source.h"

namespace engine {
namespace {

using core::JsonReader;

// Bounds how many particles one system holds at a time, whatever the file asks for.
constexpr int kMostParticles = 5000;

// Ties each JSON key to its field. A new Spread field needs a line here, or it stays at 0.
constexpr std::pair<std::string_view, Spread ParticleDefinition::*> kSpreads[] = {
    {"life", &ParticleDefinition::life},
    {"size", &ParticleDefinition::size},
    {"radius", &ParticleDefinition::radius},
    {"angle", &ParticleDefinition::angle},
    {"speed", &ParticleDefinition::speed},
    {"radial", &ParticleDefinition::radial},
    {"tangential", &ParticleDefinition::tangential},
    {"rotation", &ParticleDefinition::rotation},
    {"spin", &ParticleDefinition::spin},
};

/// Leaves `values` as they are when the list is empty.
template <class Value>
void readList(const JsonReader& list, std::vector<Value>& values, auto read) {
    const auto items = list.items(kMostResourceEntries);
    if (items.empty()) return;
    values.resize(items.size());
    std::ranges::transform(items, values.begin(), read);
}

core::Result<ParticleDefinition> parse(const JsonReader& json) {
    auto pictures = readPlacedFrames(json["pictures"], director().pictures());
    if (!pictures) return pictures.error();
    // A particle picks one of the pictures at birth and cannot do without.
    if (pictures->empty()) return core::Error{"it has no picture"};

    // The count is clamped before the cast, where a negative number would become a huge one: -3
    // gives 0 and 9000 gives 5000. A negative drag could bring the divisor in Particle::advance to
    // zero, so it becomes 0. The duration is not clamped, because a negative one means endless.
    ParticleDefinition definition{
        .pictures = std::move(*pictures),
        .count = static_cast<std::size_t>(std::clamp(json["count"].integerOr(0), 0, kMostParticles)),
        .duration = readFloat(json["duration"]),
        .rate = std::max(readFloat(json["rate"]), 0.F),
        .area = readVec2(json["area"]),
        .gravity = readVec2(json["gravity"]),
        .drag = std::max(readFloat(json["drag"]), 0.F),
        .blend = json["additive"].booleanOr(false) ? Blend::additive : Blend::normal,
        .aligned = json["aligned"].booleanOr(false),
        .trails = json["trail"].booleanOr(false)};
    for (const auto& [key, member] : kSpreads) {
        // The pair holds the middle and then the spread: 90 and 30 mean 60 to 120.
        const Vec2 pair = readVec2(json[key]);
        definition.*member = {pair.x, pair.y};
    }
    const auto readNumber = [](const JsonReader& number) { return readFloat(number); };
    readList(json["scale"], definition.scales, readNumber);
    readList(json["opacity"], definition.opacities, readNumber);
    readList(json["colour"], definition.colors, readTint);
    readList(json["tints"], definition.tints, readTint);
    return definition;
}

}  // namespace

// Does not return null. After a failure the default definition has a count of 0 and a duration of
// 0, so a system that uses it finishes at its first update.
std::shared_ptr<const ParticleDefinition> ParticleDefinition::load(std::string_view name) {
    const std::string file = fmt::format("particles/{}.json", name);
    auto parsed = parse(JsonReader::parse(director().files().read(file).value_or("")));
    if (parsed) return std::make_shared<const ParticleDefinition>(std::move(*parsed));
    director().diagnostics().reportProblem(
        fmt::format("cannot use the particle file {}: {}", file, parsed.error().message));
    return std::make_shared<const ParticleDefinition>();
}

}  // namespace engine
