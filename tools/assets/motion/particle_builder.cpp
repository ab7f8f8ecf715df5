/*
 * Builds one JSON file for each particle effect. Lines are first joined into whole effects, then a
 * table of options reads every setting, given or defaulted, so a definition has the same fields
 * whatever its source leaves out.
 */
#include "assets/motion/particle_builder.h"

#include <nlohmann/json.hpp>

#include "assets/motion/picture_list.h"
#include "assets/source/line_reader.h"
#include "assets/source/source_tree.h"
#include "assets/support/colour.h"
#include "assets/support/error.h"

namespace assets {
namespace {

using nlohmann::json;

/// One line for each effect: a "particles" line, joined with the lines under it.
std::vector<Line> readEffects(const Path& file) {
    std::vector<Line> effects;
    for (const Line& line : readLines(file)) {
        // A line may hold options alone, so the first word is asked for only when there is one.
        if (!line.words.empty() && line.word(0) == "particles") {
            effects.push_back(line);
            continue;
        }
        if (effects.empty()) fail("{}: this line needs a 'particles' above it", line.where);
        Line& effect = effects.back();
        // Flags on later lines count as the effect's own, and a repeated option takes the last
        // value given.
        effect.words.insert(effect.words.end(), line.words.begin(), line.words.end());
        for (const auto& [key, value] : line.options) effect.options[key] = value;
    }
    return effects;
}

json range(const std::string& text) {
    const Pair pair = toPair(text, '~');
    // The second number is 0 without a '~': "90~180" gives [90, 180] and "5" gives [5, 0].
    return {pair.x, text.find('~') == text.npos ? 0 : pair.y};
}

json point(const std::string& text) {
    const Pair pair = toPair(text);
    return {pair.x, pair.y};
}

json numbers(const std::string& text) {
    json list;
    for (const std::string& word : split(text, ',')) list.push_back(toNumber(word));
    return list;
}

json colours(const std::string& text) {
    json list;
    for (const std::string& word : split(text, ',')) {
        const Colour colour = Colour::parse(word);
        list.push_back({colour.red, colour.green, colour.blue});
    }
    return list;
}

json number(const std::string& text) {
    return toNumber(text);
}

json duration(const std::string& text) {
    return text == "forever" ? -1 : toNumber(text);
}

// How one setting is read. The fallback is source text too and goes through the same reader, so it
// must be valid for it.
struct Option {
    const char* name;
    json (*read)(const std::string&);
    const char* fallback;
};

constexpr Option kOptions[] = {
    {"count", number, "20"},       {"duration", duration, "0"}, {"rate", number, "0"},      {"life", range, "1"},
    {"size", range, "0"},          {"area", point, "0"},        {"radius", range, "0"},     {"angle", range, "90~180"},
    {"speed", range, "0"},         {"gravity", point, "0"},     {"radial", range, "0"},     {"tangential", range, "0"},
    {"drag", number, "0"},         {"rotation", range, "0"},    {"spin", range, "0"},       {"scale", numbers, "1"},
    {"opacity", numbers, "1,1,0"}, {"colour", colours, "#fff"}, {"tints", colours, "#fff"},
};

// Takes the line by value because it strikes out each option that it has read.
json toJson(Line effect, const PictureIndex& index) {
    PictureList pictures(index);
    for (const std::string& name : split(lookUp(effect.options, "picture"), ',')) pictures.numberOf(name);
    json definition{{"pictures", pictures.toJson()}};
    for (const Option& option : kOptions) {
        definition[option.name] = option.read(effect.text(option.name, option.fallback));
        effect.options.erase(option.name);
    }
    // With the known options erased, whatever is left besides 'picture' is a mistake. Flags are
    // looked for after the first two words, the keyword and the name.
    effect.allowOptions({"picture"});
    effect.allowFlags(2, {"additive", "aligned", "trail"});
    for (const char* flag : {"additive", "aligned", "trail"}) definition[flag] = effect.hasFlag(flag);

    // The first number of the range divides below, so it has to be above 0.
    const double life = definition["life"][0];
    if (life <= 0) fail("'life' must be above 0");
    // A rate of 0 is replaced by one that spreads the count over a life: a count of 20 with a life
    // of 2 gives 10.
    if (definition["rate"] == 0) definition["rate"] = definition["count"].get<double>() / life;
    return definition;
}

}  // namespace

void buildParticles(Build& build, const PictureIndex& pictures) {
    for (const SourceFile& source : listSources(build.sources, ".particles")) {
        for (const Line& effect : readEffects(source.path)) {
            within(effect.where, [&] {
                const std::string& name = effect.word(1);
                const std::string file = fmt::format("particles/{}.json", name);
                build.names.declare({NameKind::particle, source.area, name, effect.where, name});
                build.output.write(file, toJson(effect, pictures).dump());
                build.output.list("particles", name, file);
            });
        }
    }
}

}  // namespace assets
