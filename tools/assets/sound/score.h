#pragma once

#include <string>
#include <vector>

#include "assets/source/line.h"

namespace assets {

struct Note {
    double start = 0;  ///< in seconds, as is the end
    double end = 0;
    int key = 0;
    int velocity = 0;
};

/// One General MIDI instrument and what it plays.
struct Voice {
    static constexpr int kDrums = -1;

    std::string name;
    int program = 0;
    double gain = 0;    ///< decibels against the other layers
    double pan = 0;     ///< from -1 to 1
    double reverb = 0;  ///< from 0 to 1
    std::vector<Note> notes = {};
};

/// The MIDI key of "C4", "F#5", "Bb3" or a plain number.
int toKey(const std::string& name);

/// Collects the voices of one sound from its `voice` lines and the lines of notes.
class Score {
public:
    /// `head` is the sound's first line, with its tempo, swing and transposition.
    explicit Score(const Line& head);

    void addVoice(const Line& line);
    /// Continues the voice that the line's first word names.
    void addNotes(const Line& line);

    const std::vector<Voice>& voices() const { return _voices; }
    double secondsAtBar(double bar) const;

private:
    /// Where a voice has got to, in beats, and the length that its next note has unless it says otherwise.
    struct Pen {
        Line declaration;
        double beat = 0;
        double length = 1;
    };

    void addChord(const std::string& word, const Line& manner, Voice& voice, Pen& pen) const;
    double secondsAt(double beat) const;

    double _secondsPerBeat;
    double _swing;
    int _transposition;
    std::vector<Voice> _voices;
    std::vector<Pen> _pens;
};

}  // namespace assets
