#include "assets/sound/score.h"

#include <algorithm>
#include <cmath>

#include "assets/support/error.h"
#include "core/text.h"

namespace assets {
namespace {

constexpr double kBeatsPerBar = 4;
constexpr int kHighestMidiValue = 127;
constexpr int kAccent = 18;

bool isMultiple(double value, double unit) {
    return std::abs(std::remainder(value, unit)) < 1e-3;
}

/// Takes a closing "!" (louder) or "?" (softer) off the word, and returns what it adds to the velocity.
int takeAccent(std::string& word) {
    const int accent = word.ends_with('!') ? kAccent : word.ends_with('?') ? -kAccent : 0;
    if (accent != 0) word.pop_back();
    return accent;
}

}  // namespace

int toKey(const std::string& name) {
    if (const auto number = core::parseInteger(name)) return static_cast<int>(*number);
    const auto step = std::string_view("C D EF G A B").find(name.empty() ? '?' : name.front());
    if (step == std::string_view::npos || name.size() < 2) fail("'{}' is not a note", name);
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    const int octave = static_cast<int>(toNumber(name.substr(accidental == 0 ? 1 : 2)));
    return 12 * (octave + 1) + static_cast<int>(step) + accidental;
}

Score::Score(const Line& head)
    : _secondsPerBeat(60 / head.number("tempo", 60)),
      _swing(head.number("swing", 0)),
      _transposition(static_cast<int>(head.number("transpose", 0))) {
    if (head.number("tempo", 60) <= 0) fail("the tempo must be above 0");
}

void Score::addVoice(const Line& line) {
    line.allowFlags(3, {});
    line.allowOptions({"gain", "pan", "reverb", "velocity", "gate", "strum", "transpose"});
    const int program = line.word(2) == "drums" ? Voice::kDrums : static_cast<int>(toNumber(line.word(2)));
    _voices.push_back(
        {line.word(1), program, line.number("gain", 0), line.number("pan", 0), line.number("reverb", 0.3)});
    _pens.push_back({line});
}

void Score::addNotes(const Line& line) {
    line.allowOptions({"velocity", "gate", "strum", "transpose"});
    const auto voice = std::ranges::find(_voices, line.word(0), &Voice::name);
    if (voice == _voices.end()) fail("there is no voice '{}'", line.word(0));
    Pen& pen = _pens[static_cast<std::size_t>(voice - _voices.begin())];
    Line manner = line;
    manner.options.insert(pen.declaration.options.begin(), pen.declaration.options.end());
    for (auto word = line.words.begin() + 1; word != line.words.end(); ++word) {
        if (word->starts_with('@')) {
            pen.beat = toNumber(word->substr(1));
        } else if (*word != "|") {
            addChord(*word, manner, *voice, pen);
        } else if (!isMultiple(pen.beat, kBeatsPerBar)) {
            fail("a bar line falls on beat {}", std::fmod(pen.beat, kBeatsPerBar) + 1);
        }
    }
}

void Score::addChord(const std::string& word, const Line& manner, Voice& voice, Pen& pen) const {
    constexpr int kOnTheBeat = 6;
    std::string text = word;
    const int stress = takeAccent(text) + (isMultiple(pen.beat, 1) ? kOnTheBeat : 0);
    const int velocity = std::clamp(static_cast<int>(manner.number("velocity", 84)) + stress, 1, kHighestMidiValue);
    const Words fields = split(text, ':');
    if (fields.size() > 1) pen.length = toNumber(fields[1]);
    double start = secondsAt(pen.beat);
    pen.beat += pen.length;
    if (fields[0] == "r") return;

    const double length = (secondsAt(pen.beat) - start) * manner.number("gate", 0.95);
    const int shift =
        voice.program == Voice::kDrums ? 0 : _transposition + static_cast<int>(manner.number("transpose", 0));
    for (const std::string& name : split(fields[0], '+')) {
        const int key = toKey(name) + shift;
        if (key < 0 || key > kHighestMidiValue || length <= 0) fail("'{}' cannot be played", word);
        voice.notes.push_back({start, start + length, key, velocity});
        start += manner.number("strum", 0);
    }
}

double Score::secondsAtBar(double bar) const {
    return secondsAt(bar * kBeatsPerBar);
}

/// Swing makes the middle of each beat late.
double Score::secondsAt(double beat) const {
    return (beat + _swing * 2 * std::abs(std::remainder(beat, 1))) * _secondsPerBeat;
}

}  // namespace assets
