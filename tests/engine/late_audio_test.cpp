/*
 * Checks that a LateAudioDevice can be used before its real output exists. What is asked early is
 * kept and handed over by open in a condensed form, and later calls go straight through with their
 * results. Recorder plays the output and writes each call into a list that the test owns.
 */
#include "engine/audio/late_audio_device.h"

#include <gmock/gmock.h>

#include <vector>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes what it is asked, and refuses the file "broken".
class Recorder : public AudioDevice {
public:
    // The device takes ownership of the recorder, so the calls go into a list outside it, which
    // must outlive both.
    explicit Recorder(std::vector<std::string>& calls) : _calls(calls) {}

    bool loadEffect(const std::string& path) override { return note("load " + path, path); }
    void unloadEffect(const std::string& path) override { note("unload " + path, path); }
    bool playEffect(const std::string& path) override { return note("effect " + path, path); }
    bool playMusic(const std::string& path) override { return note("music " + path, path); }
    void stopMusic() override { note("stop", ""); }
    void setMusicPaused(bool paused) override { note(paused ? "pause" : "resume", ""); }
    // Three characters of the text are enough here: 0.5 becomes "0.500000" and is cut to "0.5".
    void setMusicVolume(float volume) override { note("volume " + std::to_string(volume).substr(0, 3), ""); }

private:
    bool note(std::string call, const std::string& path) {
        _calls.push_back(std::move(call));
        return path != "broken";
    }

    std::vector<std::string>& _calls;
};

TEST(LateAudio, HandsTheOutputWhatWasAskedBeforeItOpenedAndThenPassesEverythingOn) {
    std::vector<std::string> calls;
    LateAudioDevice sound;
    sound.loadEffect("a");
    sound.loadEffect("b");
    sound.unloadEffect("b");
    EXPECT_TRUE(sound.playEffect("a"));
    sound.setMusicVolume(0.5F);
    sound.playMusic("theme");
    sound.setMusicPaused(true);

    sound.open(std::make_unique<Recorder>(calls));
    // The state is handed over and not the history: b was unloaded again and leaves no trace, and
    // the effect is not played late. The volume comes before the music, so that it starts at the
    // right loudness.
    EXPECT_THAT(calls, ElementsAre("load a", "volume 0.5", "music theme", "pause"));
    calls.clear();
    // Once open, the answer is the output's own; before, a call had nobody to refuse it.
    EXPECT_FALSE(sound.loadEffect("broken"));
    sound.stopMusic();
    EXPECT_THAT(calls, ElementsAre("load broken", "stop"));
}

TEST(LateAudio, MusicStoppedBeforeTheOpeningStaysSilentAndNoOutputRefusesNothing) {
    std::vector<std::string> calls;
    LateAudioDevice sound;
    sound.playMusic("theme");
    sound.stopMusic();
    sound.open(std::make_unique<Recorder>(calls));
    // Stopping drops the remembered music, so the output is not even asked to stop.
    EXPECT_THAT(calls, IsEmpty());

    LateAudioDevice silent;
    // Opening with no output still counts as open, and from then on calls succeed without effect,
    // even for the file that a Recorder would refuse.
    silent.open(nullptr);
    EXPECT_TRUE(silent.isOpen());
    EXPECT_TRUE(silent.loadEffect("broken") && silent.playMusic("broken"));
}

}  // namespace
}  // namespace engine
