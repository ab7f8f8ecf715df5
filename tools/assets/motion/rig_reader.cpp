/*
 * Reads the lines of an animation source into rigs, one line at a time. The reader keeps its
 * place: an 'animation' line opens a rig, a 'movement' line opens a movement in it, and the lines
 * that follow add to whichever is open. A rig or movement may start as a copy of one read earlier.
 * Pictures are numbered on the way, which fixes their order in the file.
 */
#include "assets/motion/rig_reader.h"

#include <algorithm>
#include <array>
#include <optional>

#include "assets/support/error.h"
#include "core/text.h"

namespace assets {
namespace {

constexpr std::array kEases{"linear", "smooth", "in", "out", "backIn", "backOut", "elastic", "bounce", "step"};

template <class Item>
const Item& named(const std::vector<Item>& items, const std::string& name, std::string_view kind) {
    // Finds what has been read so far, so a 'from' can't look ahead. The reference points into the
    // list, and the callers copy the item before the list grows.
    const auto found = std::ranges::find(items, name, &Item::name);
    if (found == items.end()) fail("there is no {} '{}' above", kind, name);
    return *found;
}

/// Puts the item in the place of its namesake, or at the end, and returns its index.
template <class Item>
std::size_t put(std::vector<Item>& items, Item item) {
    const auto index = static_cast<std::size_t>(std::ranges::find(items, item.name, &Item::name) - items.begin());
    items.resize(std::max(items.size(), index + 1));
    items[index] = std::move(item);
    return index;
}

double toTime(std::string_view text, double length) {
    // A percentage is a share of the movement: 25% of a length of 2 is 0.5.
    return text.ends_with('%') ? toNumber(text.substr(0, text.size() - 1)) * length / 100 : toNumber(text);
}

std::vector<double> toNumbers(const std::string& property, const std::string& text) {
    if (property == "rotate" || property == "opacity") return {toNumber(text)};
    if (property == "colour") {
        const Colour colour = Colour::parse(text);
        return {colour.red, colour.green, colour.blue};
    }
    if (property != "move" && property != "scale") fail("there is no property '{}'", property);
    const Pair pair = toPair(text);
    return {pair.x, pair.y};
}

/// A copy of the movement, slowed or hurried to last `length`.
Rig::Movement retimed(Rig::Movement movement, double length) {
    // Going from 2 to 3 gives 1.5 and moves a key at 1 to 1.5; a length of 0 has no ratio, so its
    // times stay.
    const double factor = movement.length > 0 ? length / movement.length : 1;
    movement.length = length;
    for (auto& entry : movement.tracks) {
        entry.second.isCopied = true;
        entry.second.phase *= factor;
        for (Rig::Key& key : entry.second.keys) key.time *= factor;
    }
    // A multimap's keys can't be changed in place, so the events are taken out and put back under
    // their new times.
    for (const auto& [time, name] : std::exchange(movement.events, {})) movement.events.emplace(time * factor, name);
    return movement;
}

class RigReader {
public:
    explicit RigReader(PictureList& pictures) : _pictures(pictures) {}

    void read(const Line& line) {
        const std::string& keyword = line.word(0);
        if (keyword == "animation") return startRig(line);
        if (keyword == "part") return addPart(line);
        if (keyword == "movement") return startMovement(line);
        if (keyword == "event") return addEvent(line);
        addTracks(line);
    }

    std::vector<Rig> rigs;

private:
    Rig& rig() {
        if (rigs.empty()) fail("this line needs an 'animation' above it");
        return rigs.back();
    }

    Rig::Movement& movement() {
        if (!_movement) fail("this line needs a 'movement' above it");
        return rig().movements[*_movement];
    }

    void startRig(const Line& line) {
        line.allowFlags(2, {});
        line.allowOptions({"from", "size"});
        Rig next = line.has("from") ? named(rigs, line.text("from"), "animation") : Rig{};
        next.name = line.word(1);
        next.where = line.where;
        if (line.has("size")) next.size = toPair(line.text("size"), 'x');
        rigs.push_back(std::move(next));
        // The index belongs to the previous animation; kept, it would point later lines into the
        // new one's movements before any was opened.
        _movement.reset();
    }

    void addPart(const Line& line) {
        line.allowFlags(3, {"additive"});
        line.allowOptions({"parent", "at", "pivot", "scale", "rotate", "opacity", "colour", "z"});
        // Called for its effects: it stops at an unknown picture and gives a new one its number.
        _pictures.numberOf(line.word(2));
        // A namesake is replaced whole, so options left out return to their defaults and not to
        // the copied part's values.
        put(rig().parts, {.name = line.word(1),
                          .picture = line.word(2),
                          .parent = line.text("parent"),
                          .at = toPair(line.text("at", "0")),
                          .pivot = toPair(line.text("pivot", "0")),
                          .scale = toPair(line.text("scale", "1")),
                          .rotate = line.number("rotate", 0),
                          .opacity = line.number("opacity", 1),
                          .colour = Colour::parse(line.text("colour", "#fff")),
                          .z = line.number("z", 0),
                          .additive = line.hasFlag("additive")});
    }

    void startMovement(const Line& line) {
        line.allowOptions({"from"});
        // The length may be left out after 'from', so the third word is a length if it reads as a
        // number and a flag if not.
        const auto length = line.words.size() > 2 ? core::parseNumber(line.word(2)) : std::nullopt;
        line.allowFlags(length ? 3 : 2, {"loop", "once"});
        if (!length && !line.has("from")) fail("a movement needs a length");
        Rig::Movement next = line.has("from") ? named(rig().movements, line.text("from"), "movement") : Rig::Movement{};
        next = retimed(next, length.value_or(next.length));
        next.name = line.word(1);
        // Looping is inherited from the copy, and 'once' beats both that and 'loop'.
        next.loop = (next.loop || line.hasFlag("loop")) && !line.hasFlag("once");
        if (next.length < 0 || (next.loop && next.length == 0)) fail("the movement is too short");
        _movement = put(rig().movements, std::move(next));
    }

    void addEvent(const Line& line) {
        line.allowFlags(3, {});
        const double time = toTime(line.word(1), movement().length);
        constexpr double kRounding = 1e-6;
        if (time < 0 || time > movement().length + kRounding) fail("the event lies outside its movement");
        // Rounding may put a time a hair past the end; it passes the check and is pulled back
        // here.
        movement().events.emplace(std::min(time, movement().length), line.word(2));
    }

    void addTracks(const Line& line) {
        line.allowOptions({"ease", "delay", "stagger"});
        const double length = movement().length;
        std::vector<Rig::Key> keys{readKey(line, line.word(2))};
        for (std::size_t i = 3; i < line.words.size(); ++i) keys.push_back(readKey(line, line.word(i)));
        double delay = toTime(line.text("delay", "0"), length);
        for (const std::string& part : partsMatching(line.word(0))) {
            addKeys(movement().tracks[{part, line.word(1)}], keys, delay);
            // Each matched part is shifted from the one before: a delay of 0.1 with a stagger of
            // 0.2 gives 0.1, 0.3 and 0.5.
            delay += toTime(line.text("stagger", "0"), length);
        }
    }

    void addKeys(Rig::Track& track, const std::vector<Rig::Key>& keys, double delay) {
        // Clears the copy mark too, so the first line replaces the copied keys and later lines
        // join it.
        if (track.isCopied) track = {};
        // In a loop the first delay becomes the phase and leaves the key times alone. Later keys
        // are placed against it: with a phase of 0.2, a delay of 0.5 moves them by 0.3.
        if (track.keys.empty() && movement().loop) track.phase = delay;
        for (Rig::Key key : keys) {
            key.time += delay - track.phase;
            track.keys.push_back(std::move(key));
        }
        std::ranges::stable_sort(track.keys, {}, &Rig::Key::time);
    }

    Rig::Key readKey(const Line& line, const std::string& text) {
        const Words fields = split(text, ':');
        if (fields.size() < 2 || fields.size() > 3) fail("'{}' should be time:value or time:value:ease", text);
        const std::string ease = fields.size() == 3 ? fields[2] : line.text("ease", "smooth");
        if (std::ranges::find(kEases, ease) == kEases.end()) fail("there is no ease '{}'", ease);
        const double time = toTime(fields[0], movement().length);
        if (line.word(1) != "picture") return {time, ease, toNumbers(line.word(1), fields[1]), ""};
        _pictures.numberOf(fields[1]);
        // A picture has no numbers to blend, so it changes in a step whatever ease is given.
        return {time, "step", {}, fields[1]};
    }

    Words partsMatching(const std::string& patterns) {
        Words names;
        for (const std::string& pattern : split(patterns, ',')) {
            const std::size_t before = names.size();
            for (const Rig::Part& part : rig().parts) {
                if (matches(pattern, part.name)) names.push_back(part.name);
            }
            // Checked for each pattern, so one mistyped name in a list is not hidden by the
            // others.
            if (names.size() == before) fail("'{}' has no part '{}'", rig().name, pattern);
        }
        return names;
    }

    PictureList& _pictures;
    // An index, as growing the list of movements would leave a pointer dangling.
    std::optional<std::size_t> _movement;
};

}  // namespace

std::vector<Rig> readRigs(const std::vector<Line>& lines, PictureList& pictures) {
    RigReader reader(pictures);
    for (const Line& line : lines) within(line.where, [&] { reader.read(line); });
    // A member is not moved on return by itself; without the move, the rigs would be copied.
    return std::move(reader.rigs);
}

}  // namespace assets
