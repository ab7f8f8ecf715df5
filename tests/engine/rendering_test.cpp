/*
 * Draws real frames into an offscreen window and checks the colours that come out. The fixture
 * paints test pictures in points, puts nodes by their lower left corner and reads the result
 * either at single spots or as the box around one colour. Some tests look at how pictures reach
 * the graphics card: decoded aside from the frame, uploaded in portions over several ticks, and
 * left out of a draw until they are there. A screenshot shows pictures without such ticks, whereas
 * a plain draw does not wait for them.
 */
#include <fmt/core.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/graphics/pictures.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/shader.h"
#include "engine/host/window.h"
#include "engine/scene/clip.h"
#include "engine/scene/nine_slice.h"
#include "engine/scene/progress.h"
#include "engine/scene/sprite.h"
#include "engine/stage.h"
#include "engine/text/label.h"

namespace engine {

// It stands outside the unnamed namespace so that googletest finds it by the type of its argument.
// The plus signs turn the channels into ints, which print as numbers and not as characters.
std::ostream& operator<<(std::ostream& out, Color color) {
    return out << +color.r << ',' << +color.g << ',' << +color.b;
}

namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

struct OffscreenWindow {
    // All slots, as on a graphics card, whatever draws here.
    std::unique_ptr<Window> window = *Window::open({.size = PixelSize{200, 300}, .offscreen = true, .textureSlots = 8});
};

/// Draws for real, at one pixel a point.
struct RenderingTest : testing::Test, OffscreenWindow, Stage {
    // Bases are built in the order they are listed, so the window exists before Stage takes its
    // renderer and is destroyed after Stage. Listing Stage first would hand it a renderer from a
    // window not yet opened.
    RenderingTest() : Stage(&window->renderer()) {}

    /// Writes a picture of 30 points square, painted by point from the lower left corner.
    std::string picture(const std::string& name, const std::function<Color(int x, int y)>& paint) {
        Image image = Image::filled({60, 60}, kWhite);
        // Image rows run from the top, so the row is turned around, and two pixels make one point.
        // For example i = 125 is column 5 of the third row from below: pixel (5, 57), painted as
        // point (2, 1).
        for (int i = 0; i < 60 * 60; ++i) image.at(i % 60, 59 - i / 60) = paint(i % 60 / 2, i / 60 / 2);
        files.write(name, image);
        return name;
    }

    template <class T>
    T& put(T& node, Vec2 corner) {
        // The anchor comes along because a position places the anchor, so corner is then the
        // node's lower left in its parent.
        node.setAnchor(anchor::kBottomLeft);
        node.setPosition(corner);
        return node;
    }

    struct Spot {
        int x, y;
        Color color;
    };
    void expectPixels(std::initializer_list<Spot> spots) {
        const Image image = director.screenshot();
        // The window is 300 high and the screenshot counts rows from the top, so point y = 5 is
        // row 294.
        for (const auto& [x, y, color] : spots) EXPECT_EQ(image.at(x, 299 - y), color) << "at " << x << ',' << y;
    }

    /// The box, in points, around the pixels of exactly that colour.
    Rect inkOf(Color color) {
        const Image image = director.screenshot();
        // low starts beyond the window and high at its corner, so the first matching pixel sets
        // both.
        Vec2 low{1000, 1000}, high{};
        for (int i = 0; i < 200 * 300; ++i) {
            const Vec2 point{static_cast<float>(i % 200), static_cast<float>(299 - i / 200)};
            // Blended edge pixels differ in colour and do not count, so the box holds the solid
            // ink only.
            if (image.at(i % 200, i / 200) != color) continue;
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            // A pixel covers a whole point, so the far side is one further: a match at x = 59
            // alone gives a box from 59 to 60.
            high = {std::max(high.x, point.x + 1), std::max(high.y, point.y + 1)};
        }
        return Rect::between(low, high);
    }
};

TEST_F(RenderingTest, PicturesOfOneBatchStandUprightMirrorAndBlend) {
    // Only the lower left quarter is visible. The rest is transparent green, which would show up
    // if its colour leaked into the blend.
    picture("corner.png", [](int x, int y) { return x < 15 && y < 15 ? kRed : kGreen.withAlpha(0); });
    picture("blue.png", [](int, int) { return kBlue; });
    put(scene.add<ColorLayer>(kBlue, Size{200, 30}), {});
    put(scene.add<Sprite>("corner.png"), {0, 0});
    put(scene.add<Sprite>("corner.png"), {40, 0}).setFlippedX(true);
    put(scene.add<Sprite>("corner.png"), {80, 0}).setBlend(Blend::additive);
    put(scene.add<Sprite>("corner.png"), {120, 0}).setOpacity(51);
    put(scene.add<Sprite>("blue.png"), {0, 100});
    // The mirrored picture has its red at 55 to 70, so the blue shows at 45. Additive red on blue
    // gives (255, 0, 255), and an opacity of 51 / 255 = 0.2 gives 0.2 * 255 = 51 red over 0.8 *
    // 255 = 204 blue.
    expectPixels({{5, 5, kRed},
                  {5, 25, kBlue},
                  {45, 5, kBlue},
                  {65, 5, kRed},
                  {85, 5, {255, 0, 255}},
                  {125, 5, {51, 0, 204}},
                  {5, 105, kBlue},
                  {5, 205, kBlack}});
}

TEST_F(RenderingTest, FinePatternsAverageOutWhenShrunk) {
    auto& sprite = put(scene.add<Sprite>(picture("lines.png", [](int x, int) { return x % 2 ? kWhite : kBlack; })), {});
    sprite.setScale(0.23F);
    const Image image = director.screenshot();
    // The 30 stripes shrink to about 7 pixels, so each pixel covers several of them and must come
    // out near grey. Sampling a single texel would give pure black or white.
    for (int x = 1; x < 6; ++x) EXPECT_NEAR(image.at(x, 297).r, 128, 40);
}

TEST_F(RenderingTest, APictureDecodedAsideDrawsAsItWouldHaveOtherwise) {
    const auto lines = [](int x, int) { return x % 2 ? kWhite : kBlack; };
    auto& plain = put(scene.add<Sprite>(picture("plain.png", lines)), {});
    auto& aside = put(scene.add<Sprite>(picture("aside.png", lines)), {100, 0});
    pictures().decodeAside(*aside.frame().texture);
    // The pixels are on their way from another place by now, so the screenshot below has to use
    // them and not decode the file itself.
    EXPECT_TRUE(aside.frame().texture->supplied().valid());
    for (Sprite* sprite : {&plain, &aside}) sprite->setScale(0.23F);
    const Image shrunk = director.screenshot();
    // Shrunk, the two pictures show their smaller halvings, which are made along different routes
    // and must still agree; at full size the pixels themselves are compared.
    for (int x = 0; x < 8; ++x) EXPECT_EQ(shrunk.at(x, 296), shrunk.at(100 + x, 296)) << x;

    for (Sprite* sprite : {&plain, &aside}) sprite->setScale(1);
    const Image whole = director.screenshot();
    for (int x = 0; x < 60; ++x) EXPECT_EQ(whole.at(x, 280), whole.at(100 + x, 280)) << x;
    EXPECT_THAT(problems(), testing::IsEmpty());
}

// What a scene or a node shows first would otherwise be decoded and uploaded all in the frame where it shows.
TEST_F(RenderingTest, ANewSceneTakesOverOnceItsPicturesAreOnTheCardWhichTheyReachOneAFrame) {
    const auto white = [](int, int) { return kWhite; };
    const std::shared_ptr<Texture> shown = put(scene.add<Sprite>(picture("shown.png", white)), {}).frame().texture;
    // This puts shown.png on the card, so the next scene finds one of its pictures ready.
    director.screenshot();
    auto next = std::make_unique<Scene>();
    std::vector<std::shared_ptr<Texture>> textures;
    for (int i = 0; i < 5; ++i) {
        const Sprite& sprite = put(next->add<Sprite>(picture(fmt::format("{}.png", i), white)), {30.F * i, 0});
        textures.push_back(sprite.frame().texture);
    }
    // Nothing of a hidden sprite shows first, so its picture is not one the scene has to wait for.
    put(next->add<Sprite>(picture("hidden.png", white)), {}).setVisible(false);
    put(next->add<Sprite>("shown.png"), {0, 100});
    const Scene& coming = director.replaceScene(std::move(next));

    const auto onCard = [&textures] {
        return std::ranges::count_if(textures, [](const auto& each) { return each->gpu() != nullptr; });
    };
    int ticks = 0;
    // The scene changes within a tick, so the loop ends on the tick that brings the last picture.
    // The count from the tick before shows that no tick uploads more than one of the five.
    for (long before = 0; director.runningScene() != &coming; ++ticks) {
        ASSERT_LT(ticks, 1000) << "the scene never takes over";
        std::this_thread::sleep_for(std::chrono::milliseconds(1));  // the decoding takes a moment on the side
        director.tick();
        EXPECT_LE(onCard() - before, 1) << "more than one upload in tick " << ticks;
        before = onCard();
        if (director.runningScene() != &coming) {
            // Still waiting with all five on the card would mean a tick lost between the last
            // upload and the change.
            EXPECT_LT(before, 5) << "the scene waits with every picture there";
        }
    }
    EXPECT_EQ(onCard(), 5);
    // The wait is longer than the frames allowed for decoding, since five pictures arrive one at a
    // time.
    EXPECT_GT(ticks, Pictures::kFramesToDecode);
    EXPECT_TRUE(shown->gpu());

    // A node in the running scene, whose pictures are all there already, hears so at once; one that ends its
    // subscription before they come never hears.
    core::Subscription atOnce = director.bringPictures(*director.runningScene(), noting("there"));
    EXPECT_EQ(takeTrace(), "there");
    Sprite& late = put(director.runningScene()->add<Sprite>(picture("late.png", white)), {});
    core::Subscription ended = director.bringPictures(late, noting("late"));
    ended.cancel();
    // Enough ticks for the picture to arrive, so the silence afterwards comes from the cancelled
    // subscription and not from stopping too early.
    for (int ticks = 0; ticks < 3 * Pictures::kFramesToDecode; ++ticks) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        director.tick();
    }
    EXPECT_EQ(takeTrace(), "");
    EXPECT_THAT(problems(), testing::IsEmpty());
}

// A picture that no scene or popup brought, such as one that an animation shows later, would otherwise be decoded in
// the draw that first shows it, holding that frame for as long as the decoding takes.
TEST_F(RenderingTest, ADrawDecodesNothingAndWhatItLeftOutReachesTheCardAside) {
    const auto red = [](int, int) { return kRed; };
    const std::shared_ptr<Texture> late = put(scene.add<Sprite>(picture("late.png", red)), {}).frame().texture;
    // A draw that meets a picture without pixels on the card skips it, and its asking is what gets
    // the picture decoded aside.
    director.draw();
    EXPECT_FALSE(late->gpu()) << "decoded in the draw";
    // capture reads the frame just drawn. A screenshot would bring the picture in by itself and
    // hide what is checked here. Row 290 is point y = 9, inside the sprite.
    EXPECT_EQ(window->renderer().capture().at(10, 290), kBlack);

    // Decoding takes real time and not game time, so the wait is limited by the clock; a picture
    // that never comes fails the test instead of hanging it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!late->gpu() && std::chrono::steady_clock::now() < deadline) {
        director.tick();
        director.draw();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(late->gpu()) << "never reached the card";
    director.draw();
    EXPECT_EQ(window->renderer().capture().at(10, 290), kRed);
    EXPECT_THAT(problems(), testing::IsEmpty());
}

// A large picture sent whole holds the frame that sends it for as long as the driver takes to copy it all.
TEST_F(RenderingTest, ALargePictureReachesTheCardAFramesBytesAtATimeAndDrawsWhole) {
    // Drawn at half its pixels, it shows its first halving; its last rows, which are sent last, are blue.
    Image image = Image::filled({2048, 1024}, kRed);
    // The last 64 rows are the lowest 32 points on the screen, so the spots at y = 5 and 25 are
    // blue and the one at 40 is red.
    for (int y = 1024 - 64; y < 1024; ++y) std::fill_n(&image.at(0, y), 2048, kBlue);
    files.write("large.png", image);
    const std::shared_ptr<Texture> large = put(scene.add<Sprite>("large.png"), {}).frame().texture;
    // Each halving has a quarter of the bytes of the one before, and 1 + 1/4 + 1/16 and so on
    // comes to 4/3.
    const std::size_t bytes = 2048 * 1024 * sizeof(Color) * 4 / 3;

    int ticksSending = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The first draw asks for the picture, and the one at the end of each round keeps asking until
    // it is there.
    for (director.draw(); !large->gpu() && std::chrono::steady_clock::now() < deadline; director.draw()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        director.tick();
        // Before the sending starts the picture is still being decoded, and those ticks must not
        // count.
        if (!large->sending()) continue;
        ++ticksSending;
        director.draw();
        EXPECT_EQ(window->renderer().capture().at(5, 294), kBlack) << "drawn before it was all there";
    }
    ASSERT_TRUE(large->gpu()) << "never reached the card";
    // The division rounds down, so this is the number of full portions; a tick that sent more than
    // its share would bring the count below it.
    EXPECT_GE(ticksSending, static_cast<int>(bytes / Pictures::kBytesPerFrame));
    expectPixels({{5, 5, kBlue}, {195, 25, kBlue}, {5, 40, kRed}, {195, 295, kRed}});
    EXPECT_THAT(problems(), testing::IsEmpty());
}

TEST_F(RenderingTest, ANineSliceKeepsItsBorders) {
    picture("panel.png", [](int x, int y) { return y >= 20 ? kGreen : x < 5 || x >= 25 || y < 5 ? kRed : kBlue; });
    // The centre is given in points from the picture's top left: 7 stay on the left, 30 - 7 - 16 =
    // 7 on the right, 12 at the top and 30 - 12 - 11 = 7 at the bottom. Counted from below, it
    // would reach into the green and stretch that too.
    put(scene.add<NineSlice>("panel.png", Size{150, 200}), {10, 10}).setCenter({7, 12, 16, 11});
    // The panel spans 10 to 160 across and 10 to 210 upwards. The red stays 5 points wide on each
    // side and the green 10 high, so blue begins at 15 and ends at 155 and 200.
    expectPixels({{14, 100, kRed},
                  {15, 100, kBlue},
                  {154, 100, kBlue},
                  {155, 100, kRed},
                  {160, 100, kBlack},
                  {80, 14, kRed},
                  {80, 15, kBlue},
                  {80, 199, kBlue},
                  {80, 200, kGreen}});
}

TEST_F(RenderingTest, ProgressUncoversItsPicture) {
    picture("halves.png", [](int x, int) { return x < 15 ? kRed : kGreen; });
    put(scene.add<Progress>("halves.png"), {0, 0}).setPercent(60);
    put(scene.add<Progress>("halves.png", Progress::Fill::clockwise), {50, 0}).setPercent(70);
    put(scene.add<Progress>("halves.png", Progress::Fill::anticlockwise), {100, 0}).setPercent(25);
    // 60 percent of 30 points end at x = 18. Round fills start at the top: 70 percent clockwise
    // are 252 degrees, past the lower left corner at 225 but short of the left side at 270, and 25
    // percent anticlockwise are just the upper left quarter.
    expectPixels({{14, 5, kRed},
                  {17, 5, kGreen},
                  {18, 5, kBlack},
                  {79, 29, kGreen},
                  {50, 0, kRed},
                  {51, 14, kBlack},
                  {100, 29, kRed},
                  {100, 10, kBlack},
                  {129, 29, kBlack}});
}

TEST_F(RenderingTest, RectangleClipsNestAndEnd) {
    auto& outer = put(scene.add<RectClip>(Size{50, 50}), {10, 10});
    // The inner clip starts at 40 on the screen and would reach to 140, but the outer one ends at
    // 60, which leaves 20 points. The layer is moved back so that it covers the whole inner clip.
    put(outer.add<RectClip>(Size{100, 100}), {30, 30}).add<ColorLayer>(kRed).setPosition(-100, -100);
    // Added after the clips and outside them, it must appear in full, which shows that clipping
    // ends with its node.
    put(scene.add<ColorLayer>(kGreen, Size{10, 10}), {100, 100});
    EXPECT_EQ(inkOf(kRed), (Rect{40, 40, 20, 20}));
    EXPECT_EQ(inkOf(kGreen), (Rect{100, 100, 10, 10}));
}

TEST_F(RenderingTest, StencilsUseTheirThresholdInvertAndNest) {
    picture("left.png", [](int x, int) { return kWhite.withAlpha(x < 15 ? 200 : 50); });
    const auto addClip = [&](Node& parent, Vec2 corner) -> StencilClip& {
        auto& clip = parent.add<StencilClip>(std::make_unique<Sprite>("left.png"));
        // The stencil is moved and not the clip, so the clip's children keep the coordinates of
        // its parent.
        put(clip.stencil(), corner);
        return clip;
    };
    StencilClip& half = addClip(scene, {0, 100});
    // Alpha 200 is 0.78 and passes, 50 is 0.2 and does not, so only the left 15 points remain.
    half.setAlphaThreshold(0.5F);
    half.add<ColorLayer>(kRed);
    StencilClip& hole = addClip(scene, {100, 0});
    hole.setInverted(true);
    addClip(hole, {110, 0}).add<ColorLayer>(kGreen);
    EXPECT_EQ(inkOf(kRed), (Rect{0, 100, 15, 30}));
    // With the threshold left alone alpha 50 passes as well. The hole takes away 100 to 130 and
    // the inner stencil allows 110 to 140, so 130 to 140 is left.
    EXPECT_EQ(inkOf(kGreen), (Rect{130, 0, 10, 30}));
}

TEST_F(RenderingTest, ALabelIsCentredInsideItsOutlineAndAboveItsShadow) {
    // The word looks the same mirrored either way and has nothing below the baseline, so the
    // centre of its ink is the centre of the text.
    auto& label = scene.add<Label>("HOH", TextStyle{.size = 50, .color = kGreen, .outline = {kRed, 4}});
    label.setPosition(kScreen.center());
    label.setShadow(kBlue, {0, -6});
    const Rect letters = inkOf(kGreen);
    const Rect outline = inkOf(kRed);
    EXPECT_LT(distance(letters.center(), kScreen.center()), 1.5F);
    EXPECT_LT(distance(outline.center(), letters.center()), 1);
    // An outline of 4 adds 4 on each side.
    EXPECT_NEAR(outline.width, letters.width + 8, 1);
    // The outline covers most of the shadow, but the lowest part sticks out 6 points below it.
    EXPECT_NEAR(inkOf(kBlue).y, outline.y - 6, 1);

    label.setDimensions(kScreen);
    label.setAlignment(HAlign::right, VAlign::bottom);
    label.setUnderline(true);
    // The outline is kept inside the box too, so the letters end 4 points before the screen's edge
    // at 200.
    EXPECT_NEAR(inkOf(kGreen).right(), 196, 1);
    EXPECT_NEAR(inkOf(kGreen).y, 9, 2);
}

TEST_F(RenderingTest, AShaderGetsItsUniformsAndABrokenOneDrawsNormally) {
    files.write("level.fsh", R"(uniform float dx; uniform vec4 u_frame;
                                void main() { gl_FragColor = vec4(dx, u_frame.z, 0.0, 1.0); })");
    files.write("broken.fsh", "void main() { nonsense }");
    const SpriteFrame frame = pictures().frame(picture("blue.png", [](int, int) { return kBlue; }));
    Shader& shader = shaders().load("level", "", "level.fsh");
    shader.setUniform("dx", 0.2F);
    // The part is 12 of the picture's 30 points wide, so the third value of u_frame is 0.4, which
    // gives 102 in green; dx = 0.2 gives 51 in red.
    put(scene.add<Sprite>(frame.part({0, 0, 12, 30})), {0, 0}).setShader(&shader);
    put(scene.add<Sprite>(frame), {50, 0}).setShader(&shaders().load("broken", "", "broken.fsh"));
    expectPixels({{5, 5, {51, 102, 0}}, {55, 5, kBlue}});
    // The broken shader is reported and its sprite is drawn as if it had none, which leaves the
    // blue of the picture.
    EXPECT_THAT(problems(), testing::ElementsAre(testing::HasSubstr("broken shader broken.fsh")));
}

TEST_F(RenderingTest, APictureThatIsCutShortIsReportedWhenItIsDecoded) {
    for (const std::string name : {"cut.png", "cut_aside.png"}) {
        // The first 60 bytes still hold the PNG header with the size, so the sprite can be made
        // and the damage comes to light only when the pixels are decoded.
        std::filesystem::resize_file(files.path(picture(name, [](int, int) { return kRed; })), 60);
        const Sprite& sprite = put(scene.add<Sprite>(name), {});
        if (name == "cut_aside.png") pictures().decodeAside(*sprite.frame().texture);
    }
    expectPixels({{5, 5, kBlack}});
    // One report for each file, whether it was decoded for the draw or aside. The two may come in
    // either order, since the second is decoded on its own time.
    EXPECT_THAT(problems(),
                testing::UnorderedElementsAre(testing::HasSubstr("cut.png"), testing::HasSubstr("cut_aside.png")));
}

}  // namespace
}  // namespace engine
