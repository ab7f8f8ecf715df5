/*
 * Checks which files the AudioManager hands to the engine and when it keeps silent. An observer on
 * the engine's effects notes each file in `heard`, while music is judged by the engine's state and
 * getCurBgm().
 */
#include "engine/audio/audio.h"
#include "ui/empty_stage.h"
#include "ui/sound/audio_files.h"

namespace ui {
namespace {

using enum core::AudioType;

class Sound : public EmptyStage {
protected:
    Sound() {
        engine::audio().setEffectObserver([this](std::string_view file) { heard.emplace_back(file); });
    }

    AudioManager& audio = services().audioManager;
    std::vector<std::string> heard;
};

TEST_F(Sound, EverySoundHasItsFile) {
    int sounds = 0;
    // Of these 72 ids 8 have no file, and playing those must do no harm either.
    for (int id = 0; id <= 71; ++id) {
        sounds += audioFileOf(core::AudioType{id}).has_value();
        audio.playAudioByKey(core::AudioType{id});
    }
    EXPECT_EQ(sounds, 64);
    EXPECT_NO_THROW(game.step());
}

// Combo7 and Combo8 share a file, so the second is dropped after 0.06 s. Combo6 sounds 0.11 s
// after the first: the dropped request did not start the wait anew.
TEST_F(Sound, AFileIsNotRepeatedWithinATenthOfASecond) {
    audio.playAudioByKey(Combo7);
    game.clock().advance(0.06);
    audio.playAudioByKey(Combo8);
    audio.playAudioByKey(CLICK);
    game.clock().advance(0.05);
    audio.playAudioByKey(Combo6);
    audio.setSoundEnable(false);
    audio.playAudioByKey(bump);
    EXPECT_THAT(heard, testing::ElementsAre("audio/combo_6.mp3", "audio/click.mp3", "audio/combo_6.mp3"));
}

TEST_F(Sound, MusicStaysSilentWhileSwitchedOff) {
    audio.playAudioByKey(GameBack);
    audio.setMusicEnable(false);
    audio.playAudioByKey(MainBack);
    audio.resumeBgm();
    EXPECT_FALSE(engine::audio().isMusicPlaying());
    // The track asked for while music is off is only remembered, and takes over once music is on
    // again.
    EXPECT_EQ(audio.getCurBgm(), "audio/bgm_game_m.mp3");

    audio.setMusicEnable(true);
    EXPECT_TRUE(engine::audio().isMusicPlaying());
    EXPECT_EQ(audio.getCurBgm(), "audio/bgm_mainScene_m.mp3");
}

}  // namespace
}  // namespace ui
