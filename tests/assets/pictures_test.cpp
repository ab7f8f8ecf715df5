/*
 * Builds picture sources and checks what lands on disk: pixels cut back out of the sheets, JSON
 * entries, header constants and cache files. The helpers read the files anew on each call, so they
 * show the latest build and need one to have run. The sheet packer is also tested directly,
 * without a build.
 */
#include "assets/picture/sheet_packer.h"
#include "assets/workshop.h"
#include "core/json.h"
#include "core/random.h"
#include "core/text.h"

namespace assets {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

struct PicturesTest : testing::Test, Workshop {
    core::JsonReader json(const std::string& file) const {
        return core::JsonReader::parse(readFile(paths.resources / file));
    }

    /// Cut from its sheet, with `margin` pixels round it.
    Bitmap picture(const std::string& name, int margin = 0) const {
        // Goes from the resource list to the sheet's JSON, and from there to the frame and the
        // texture. A picture stored as its own file, as LARGE is, has no sheet to follow.
        const auto sheet = json(json("resources.json")["images"][name]["sheet"].textOr());
        const auto at = [&](std::size_t index) { return sheet["frames"][name].at(index).integerOr(0); };
        // The origin moves out by one margin and the size grows by two, so a frame of 8x4 with a
        // margin of 1 is cut as 10x6.
        return Bitmap::fromPng(readFile(paths.resources / sheet["texture"].textOr()))
            .cropped({at(0) - margin, at(1) - margin, at(2) + 2 * margin, at(3) + 2 * margin});
    }
};

TEST_F(PicturesTest, RowsPickTintMirrorAndTrimElements) {
    write("farm.pictures", R"(PLAIN shapes.svg
        GREEN shapes.svg#pair tint=#0f0 flip size=8x4 slice=3,1
        right shapes.svg#right trim
        TWIN same GREEN
        LARGE shapes.svg size=800x400)");
    build();
    // With the margin included, (0, 0) lies outside the picture proper, so red here means that the
    // corner was carried outwards.
    EXPECT_EQ(picture("PLAIN", kFrameMargin).at(0, 0), kRed) << "the edge is repeated";
    EXPECT_EQ(picture("PLAIN").at(7, 3), kBlue);
    // A point is two pixels, so 8x4 gives 16x8 and (15, 7) is the last pixel. The flip brings the
    // tinted left square there.
    EXPECT_EQ(picture("TWIN").at(15, 7), kGreen);
    EXPECT_EQ(picture("right").width(), 6);
    const auto images = json("resources.json")["images"];
    // The slice takes 3 from left and right and 1 from top and bottom: of 8x4 it leaves 2x2,
    // starting at (3, 1).
    EXPECT_EQ(images["GREEN"]["centre"].dump(), "[3.0,1.0,2.0,2.0]");
    EXPECT_EQ(images["LARGE"]["file"].textOr(), "images/farm/LARGE.png");
    EXPECT_THAT(readFile(paths.headers / "farm.h"),
                testing::AllOf(HasSubstr(R"(TWIN = "TWIN")"), Not(HasSubstr("right"))));
}

TEST_F(PicturesTest, DrawingsReachSharedDefinitionsOtherFilesAndEmoji) {
    writeFile(paths.emojiFile,
              "{\"icons\": {\n\t\t\"dot\": {\"body\": \"<path d='M0 0h32v32H0z' fill='#00f'/>\"\n\t\t}}}");
    // Lies beside the farm folder, and the row names only the id `paint`, not the file. Its
    // `$tint` has to come from the picture that uses it.
    write("../shared/defs.svg", R"(<svg><linearGradient id="paint"><stop stop-color="$tint"/></linearGradient></svg>)");
    write("row.svg", R"svg(<svg><symbol id="row" viewBox="0 0 20 4">
        <rect for="i in 0..1" if="$i" x="$(i*4)" width="4" height="4" fill="url(#paint)"/>
        <use href="shapes.svg#pair" x="8" data-tint="#0f0"/>
        <emoji name="dot" x="16" size="4"/></symbol></svg>)svg");
    write("farm.pictures", "ROW row.svg#row tint=#f00");
    build();
    const Bitmap row = picture("ROW");
    // The row is 40x8 pixels. The `if` drops the square for i = 0, which leaves the first 8
    // columns empty. The one for i = 1 fills columns 8 to 15, the pair begins at 16 with its own
    // tint, and the emoji covers 32 to 39.
    EXPECT_EQ(row.at(4, 2), Pixel{});
    EXPECT_EQ(row.at(12, 2), kRed);
    EXPECT_EQ(row.at(17, 2), kGreen);
    EXPECT_EQ(row.at(36, 4), kBlue);
}

TEST_F(PicturesTest, LetteringStaysInsideItsPictureAndItsCells) {
    write("farm.pictures", R"(style bold outline=#000:2 rim=#fff:1 shadow=#0008:2
        WORD word "Wonderful, jolly good!" jp=すばらしい size=80x30 style=bold arc=20
        DIGITS digits "0/$$W" cell=20x24 style=bold)");
    build();
    const auto isClear = [](const Bitmap& bitmap, PixelRect line) {
        // Comparing the encoded images tests a whole line of pixels at once, against a blank
        // bitmap of the same size.
        return bitmap.cropped(line).toPng() == Bitmap(line.width, line.height).toPng();
    };
    for (const char* name : {"WORD", "WORD_JP"}) {
        const Bitmap word = picture(name);
        // The picture is 160 pixels wide. Without a lower bound on the ink, lettering that had
        // shrunk or vanished would pass the edge checks below.
        EXPECT_GT(word.ink().width, 150) << name;
        EXPECT_TRUE(isClear(word, {0, 0, 1, 60}) && isClear(word, {159, 0, 1, 60}) && isClear(word, {0, 59, 160, 1}));
    }
    const Bitmap digits = picture("DIGITS");
    // `$$` stands for one dollar sign, so there are four characters, each in a cell of 40 pixels.
    ASSERT_EQ(digits.width(), 160);
    for (int x = 0; x < 160; x += 40) {
        EXPECT_TRUE(isClear(digits, {x, 0, 1, 48}) && isClear(digits, {x, 0, 40, 1}) &&
                    isClear(digits, {x, 47, 40, 1}));
        // The middle column must hold ink, or an empty cell would pass.
        EXPECT_FALSE(isClear(digits, {x + 20, 0, 1, 48}));
    }
}

TEST_F(PicturesTest, ARebuildRedoesOnlyWhatChanged) {
    write("farm.pictures", "PAIR shapes.svg#pair\nRIGHT shapes.svg#right alone");
    write("texts.json", R"({"hello": {"en": "Hello"}})");
    write("../files/notes/old.txt", "old");
    build();
    EXPECT_EQ(readFile(paths.resources / "notes/old.txt"), "old");
    const std::size_t cached = listFiles(paths.cache).size();
    const auto longAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    // Backdating makes a rewrite visible: if the second build touched the header, its time would
    // no longer be an hour old.
    last_write_time(paths.headers / "farm.h", longAgo);

    // Changes the left square only. RIGHT draws just the blue one and stands alone, so its picture
    // and its sheet can come from the cache.
    write("shapes.svg", core::replaceAll(kShapes, "#f00", "#0f0"));
    write("texts.json", R"({"hello": {"en": "Hi", "jp": "やあ"}})");
    remove(paths.sources / "files/notes/old.txt");
    build();
    EXPECT_EQ(picture("PAIR").at(0, 0), kGreen);
    EXPECT_EQ(listFiles(paths.cache).size(), cached + 2) << "one picture and its sheet";
    EXPECT_EQ(json("texts.json")["hello"].dump(), R"({"cn":"","en":"Hi","jp":"やあ"})");
    EXPECT_TRUE(last_write_time(paths.headers / "farm.h") == longAgo);
    EXPECT_FALSE(exists(paths.resources / "notes/old.txt"));
}

TEST_F(PicturesTest, AFolderOfOtherFilesIsNotTakenOver) {
    // Put there before any build, so the folder holds a file that no build made. The build has to
    // refuse it and leave the file in place.
    writeFile(paths.resources / "diary.txt", "mine");
    EXPECT_THAT(fault(), HasSubstr("not built resources"));
    EXPECT_TRUE(exists(paths.resources / "diary.txt"));
}

TEST(SheetPacker, FramesKeepTheirMarginsAndOverflowToMorePages) {
    // A fixed seed gives the same sizes on each run, which the exact page count below relies on.
    core::Random random(1);
    std::vector<PixelRect> sizes(500);
    for (PixelRect& size : sizes) size = {0, 0, random.between(1, 300), random.between(1, 300)};
    const std::vector<Page> pages = packPages(sizes);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages[0].frames.size() + pages[1].frames.size(), sizes.size());
    const auto isBefore = [](const PixelRect& a, const PixelRect& b) {
        // Leaves room for two margins, one for each frame. Asking in both directions covers left,
        // right, above and below.
        return a.x + a.width + 2 * kFrameMargin <= b.x || a.y + a.height + 2 * kFrameMargin <= b.y;
    };
    for (const Page& page : pages) {
        for (const auto& [item, rect] : page.frames) {
            ASSERT_LE(rect.x + rect.width + kFrameMargin, std::min(page.width, kPageWidth));
            ASSERT_LE(rect.y + rect.height + kFrameMargin, std::min(page.height, kPageHeight));
            for (const Page::Frame& other : page.frames) {
                ASSERT_TRUE(item == other.item || isBefore(rect, other.rect) || isBefore(other.rect, rect));
            }
        }
    }
}

}  // namespace
}  // namespace assets
