/*
 * Keeps the timing and combo counters of a cascade, which grow with each run and go back to zero
 * when the board settles.
 */
#include "board/flow/state_config.h"

#include "board/flow/timers.h"
#include "board/listeners/audience.h"
#include "board/scores.h"
#include "board/timing.h"
#include "core/numbers.h"

namespace board {
namespace {

constexpr int kRunsForCompliment = 5;

}  // namespace

void StateConfig::dealFillDelay() {
    // Counts only while the delay is pending. It stops at the first value below 0, which is what
    // marks gravity as running.
    if (!isValidState()) *_fillDelay -= timing::kTick;
}

int StateConfig::dealAndGetMatchScore(ArrowType made, int size) {
    if (made == ArrowType::none) playMatchAudio();
    // The multiplier grows before it is used: the first run counts once, the third three times.
    return scores::ofRun(made, size) * ++_continueFallRound;
}

void StateConfig::playMatchAudio() {
    using core::AudioType;
    // Runs that match within the gap share one sound and do not raise the pitch count.
    if (_nextAudio >= 0) return;
    _nextAudio = timing::kComboSoundGap;
    const auto sound = static_cast<AudioType>(core::toInt(AudioType::Combo1) + ++_audioTime);
    _show.playSound(std::min(sound, AudioType::Combo8));
}

void StateConfig::dealNextAudio() {
    if (_nextAudio >= 0) _nextAudio -= timing::kTick;
}

void StateConfig::endCascade() {
    // Must come before the reset, since it reads the number of runs.
    checkNeedAndShowWords();
    _continueFallRound = 0;
    _audioTime = 0;
    _fillDelay.reset();
}

void StateConfig::checkNeedAndShowWords() {
    if (_continueFallRound < kRunsForCompliment) return;
    _isVoiceOver = false;
    _show.effects().complimentShown(_continueFallRound);
    _timers.after(timing::kComplimentWord, [this] { _isVoiceOver = true; });
}

}  // namespace board
