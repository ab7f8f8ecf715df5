/*
 * Puts good, missing and broken files before the picture, shader and sound loaders and checks what
 * they give back and which problems they report. ResourcesTest writes one sheet with two frames
 * and an index that names them, so that the tests can ask for pictures by name. Sprites then go
 * through the scene to director.draw(), whose quad and call counts show what was really drawn. The
 * image test needs no stage and works on pixels alone.
 */
#include <cstdlib>

#include "engine/audio/audio.h"
#include "engine/audio/audio_device.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/pictures.h"
#include "engine/graphics/shader.h"
#include "engine/scene/sprite.h"
#include "engine/stage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The sheet is 100 by 40 pixels. A starts at its corner, B covers the rectangle 50, 10, 50, 20,
// and TORN leads to a description that breaks off in the middle of a key.
struct ResourcesTest : StageTest {
    ResourcesTest() {
        files.write("sheet.png", Image::filled({100, 40}, kWhite));
        files.write("sheet.json",
                    R"({"texture": "sheet.png", "frames": {"A": [0, 0, 40, 40], "B": [50, 10, 50, 20]}})");
        files.write("torn.json", R"({"texture": "sheet.png", "fra)");
        files.write("index.json", R"({"images": {"A": {"sheet": "sheet.json"}, "TORN": {"sheet": "torn.json"},
                                                 "B": {"sheet": "sheet.json", "centre": [1, 2, 3, 4]}}})");
        // Every name that the tests look up comes from this index, so it has to be written before
        // it is loaded.
        pictures().loadIndex("index.json");
    }
};

TEST_F(ResourcesTest, FramesShareATextureThatGoesWithItsLastUser) {
    const SpriteFrame& frame = scene.add<Sprite>("B").frame();
    // Two pixels make one point here, so B's 50 by 20 pixels measure 25 by 10.
    EXPECT_EQ(frame.size, (Size{25, 10}));
    // The texture rectangle is in fractions of the sheet: 50/100, 10/40, 50/100 and 20/40.
    EXPECT_EQ(frame.uv, (Rect{0.5F, 0.25F, 0.5F, 0.5F}));
    EXPECT_EQ(frame.center, (Rect{1, 2, 3, 4}));
    EXPECT_EQ(scene.add<Sprite>("A").frame().texture, frame.texture);
    EXPECT_EQ(pictures().loadedCount(), 1);

    // Both sprites leave together, so after the tick no user of the shared texture remains and the
    // count falls from one to zero.
    scene.removeAllChildren();
    tick();
    EXPECT_EQ(pictures().loadedCount(), 0);
}

TEST_F(ResourcesTest, WhatIsMissingOrBrokenIsNamedOnceAndDrawsNothing) {
    files.write("text.png", "not a picture");
    // The length of 24 is given because the text holds zero bytes, at which a plain C string would
    // end. It stops after the width and height, each 0x7f000000, so the size alone has to be
    // enough to refuse the file.
    files.write("huge.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\x7f\0\0\0\x7f\0\0\0", 24));
    for (const char* name : {"NOWHERE", "NOWHERE", "TORN", "text.png", "huge.png"}) scene.add<Sprite>(name);
    // Trying a file is a question, not a demand: a missing one gives an empty result and adds
    // nothing to the problems listed below.
    EXPECT_FALSE(pictures().tryFile("download.jpg"));
    shaders().load("key", "", "gone.fsh");
    audio().playEffect("gone.mp3");

    EXPECT_EQ(director.draw().quadCount(), 0);
    // The list is exact and in order of first use. NOWHERE was asked for twice but stands here
    // once, and torn.json follows it although the index was loaded earlier, so a sheet is reported
    // when a sprite wants it.
    EXPECT_THAT(problems(),
                ElementsAre("missing picture NOWHERE", HasSubstr("torn.json"), "broken picture text.png",
                            "broken picture huge.png", "missing shader gone.fsh", "missing sound gone.mp3"));
}

TEST(ImageTest, HalvingsGoDownToOnePixelAveragingWhatEachStandsFor) {
    struct Case {
        PixelSize size;
        std::vector<PixelSize> halvings;
    };
    // Each side is halved and rounded down but stays at least 1, until both are 1: 5 by 2 gives 2
    // by 1, then 1 by 1. The full size is not in the list, so a single pixel has no halvings.
    const Case cases[] = {{{1, 1}, {}},
                          {{4, 4}, {{2, 2}, {1, 1}}},
                          {{5, 2}, {{2, 1}, {1, 1}}},
                          {{1, 3}, {{1, 1}}},
                          {{7, 1}, {{3, 1}, {1, 1}}}};
    for (const auto& [size, expected] : cases) {
        std::vector<PixelSize> sizes;
        for (const Image& halving : Image::filled(size, kWhite).halvings()) sizes.push_back(halving.size);
        EXPECT_EQ(sizes, expected) << size.width << 'x' << size.height;
    }

    // Two by two, the last odd column left out; a lone row averages pairs.
    Image square = Image::filled({3, 2}, kBlack.withAlpha(0));
    square.at(0, 0) = {255, 0, 0, 255};
    square.at(1, 1) = {0, 0, 255, 255};
    square.at(2, 0) = kWhite;
    // Each channel is averaged over four pixels without weighing by alpha: 255/4 gives 64 for red
    // and blue, and 510/4 gives 128 for alpha. The white pixel in the third column would show in
    // green if it were counted.
    EXPECT_EQ(square.halved().pixels, (std::vector<Color>{{64, 0, 64, 128}}));
    Image row = Image::filled({2, 1}, kBlack);
    row.at(1, 0) = {100, 201, 255, 255};
    // Halves round up: 201/2 becomes 101 and 255/2 becomes 128.
    EXPECT_EQ(row.halved().pixels, (std::vector<Color>{{50, 101, 128, 255}}));
}

TEST_F(ResourcesTest, AJpegIsMeasuredFromItsHeader) {
    // A four-byte segment stands before the frame header, so the reader has to step over it by its
    // length. The header gives the height first, 0x0032 or 50, then the width, 0x0100 or 256,
    // which makes 128 by 25 points. No picture data follows.
    files.write("face.jpg", std::string("\xff\xd8\xff\xe0\0\x04..\xff\xc0\0\x11\x08\0\x32\x01\0", 17));
    EXPECT_EQ(pictures().tryFile("face.jpg").size, (Size{128, 25}));
}

TEST_F(ResourcesTest, OnlyShadersAndAFullSetOfTexturesSplitABatch) {
    // Each call makes a new texture, so each visible sprite needs a slot of its own.
    const auto addSprite = [&]() -> Sprite& {
        return scene.add<Sprite>(SpriteFrame::whole(std::make_shared<Texture>(PixelSize{8, 8})));
    };
    // Neighbours differ in blend, yet all of them fit in one draw call as long as the slots last.
    for (int i = 0; i < kTextureSlots; ++i) addSprite().setBlend(i % 2 ? Blend::additive : Blend::normal);
    // This sprite is off the screen and the next one is fully transparent. Neither adds a quad or
    // takes a slot, or the single call below would become two.
    addSprite().setPosition(-100, 0);
    addSprite().setOpacity(0);
    EXPECT_EQ(director.draw().quadCount(), kTextureSlots);
    EXPECT_EQ(director.draw().drawCalls(), 1);

    addSprite();
    EXPECT_EQ(director.draw().drawCalls(), 2);
    const Shader shader("", "void main() {}");
    // Both sprites use the same shader and the same sheet, so together they add one call, not two.
    // They are given the shader's address, so it has to live until the last draw.
    for (int i = 0; i < 2; ++i) scene.add<Sprite>("A").setShader(&shader);
    EXPECT_EQ(director.draw().drawCalls(), 3);
}

TEST_F(ResourcesTest, SoundNeedsNoDeviceAndSurvivesABrokenFile) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    EXPECT_FALSE(openAudioDevice());

    // The dummy driver of SDL opens without any sound hardware, so the rest also runs on a machine
    // that has none.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::unique_ptr<AudioDevice> device = openAudioDevice();
    ASSERT_TRUE(device);
    constexpr std::string_view kWaveHeader{
        "RIFF\x24\x01\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x40\x1f\0\0\x01\0\x08\0data\0\x01\0\0", 44};
    // The header announces 0x100 bytes of samples, hence the 256 here, and a change to one needs
    // the other. In unsigned eight-bit sound 0x80 is the middle level, which is silence.
    files.write("good.wav", std::string(kWaveHeader) + std::string(256, '\x80'));
    files.write("bad.mp3", "not a sound");
    // The device is declared first and so is destroyed after the Audio that holds its pointer.
    Audio sound(files, director.diagnostics(), device.get());
    // A hundred starts without a pause between them must not be reported as a problem.
    for (int i = 0; i < 100; ++i) sound.playEffect("good.wav");
    sound.playMusic("good.wav");
    sound.playEffect("bad.mp3");
    EXPECT_THAT(problems(), ElementsAre("broken sound bad.mp3"));
}

}  // namespace
}  // namespace engine
