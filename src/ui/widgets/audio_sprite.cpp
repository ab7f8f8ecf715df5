/*
 * Shows a sound or music setting as a sliding switch. The setting itself lives in the audio
 * manager: a tap reads it, stores the opposite and draws the face again. The face follows
 * `setState` only, so a change made directly in the audio manager does not redraw it.
 */
#include "ui/widgets/audio_sprite.h"

#include "ui/kit.h"

namespace ui {
namespace {

constexpr engine::Size kSize{132, 60};
constexpr engine::Size kTrackSize{126, 44};
constexpr float kKnobX = 35;
constexpr float kWordX = 27;
constexpr TextLook kWordLook = kOutlined.sized(20).fitting(52);

std::string_view getPicByType(AudioSprite::Kind kind, bool on) {
    if (kind == AudioSprite::Kind::sound) return on ? res::SOUND1 : res::SOUND2;
    return on ? res::AUDIOEFFECT1 : res::AUDIOEFFECT2;
}

}  // namespace

AudioSprite::AudioSprite(Kind kind)
    : _kind(kind), _face(addBlankButton(*this, {}, kSize, [this] { setState(!getState()); })) {
    setContentSize(kSize);
    setAnchor(engine::anchor::kCenter);
    placeAt(_face, {}).setFuncScaleEnabled(false);
    _face.setSwallow(true);
    show(getState());
}

bool AudioSprite::getState() const {
    const AudioManager& audio = services().audioManager;
    return _kind == Kind::sound ? audio.isSoundEnabled() : audio.isMusicEnabled();
}

void AudioSprite::setState(bool on) {
    AudioManager& audio = services().audioManager;
    _kind == Kind::sound ? audio.setSoundEnable(on) : audio.setMusicEnable(on);
    show(on);
}

void AudioSprite::show(bool on) {
    // The word sits opposite the knob: when on, the knob is at x -35 and the word at 27; when off,
    // they are at 35 and -27.
    const float knobSide = on ? -1 : 1;
    // Only what lies on the button is replaced. The button itself has to stay, since its own tap
    // handler may be what is running this.
    _face.removeAllChildren();
    addPill(_face, {}, res::PLATE, kTrackSize);
    addText(_face, {-knobSide * kWordX, 0}, text(on ? res::text::switch_on : res::text::switch_off), kWordLook);
    auto& knob = addPicture(_face, {knobSide * kKnobX, 0}, on ? res::ROUND_GREEN : res::ROUND_RED);
    addPicture(knob, {0, 2}, getPicByType(_kind, on));
}

}  // namespace ui
