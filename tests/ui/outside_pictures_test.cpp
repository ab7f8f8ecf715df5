/*
 * Feeds forged PNG files to the picture loader and checks what is refused by the header, what is
 * decoded and how much stays held. Each test writes its files to a temporary folder, asks for them
 * through the director's pictures, and keeps or drops the returned frames. The frames matter: a
 * picture counts against the bound while a frame holds its texture.
 */
#include <gmock/gmock.h>

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

#include "engine/graphics/pictures.h"
#include "engine/runtime/director.h"
#include "engine/runtime/file_source.h"
#include "frame/resource/outside_pictures.h"
#include "harness/forged_png.h"
#include "platform/files/temporary_folder.h"

namespace ui {
namespace {

using engine::PixelSize;
using harness::ForgedPng;

struct Slot {
    const char* name;
    engine::Size points;
};
constexpr Slot kSlots[] = {
    {"the sale's poster", frame::kSalePosterSlot},
    {"an offer's icon", frame::kOfferIconSlot},
    {"a player's photo", frame::kPhotoSlot},
};

struct Sweep : testing::Test {
    std::string write(const std::string& name, const ForgedPng& png) {
        const std::string path = folder.path() + name;
        EXPECT_TRUE(png.write(path)) << path;
        return path;
    }

    // The order of these members matters: each is built from the one before, and the folder,
    // destroyed last, outlives its users.
    platform::TemporaryFolder folder;
    engine::FolderSource files{folder.path()};
    engine::Director director{{files, {720, 1280}}};
    engine::Pictures& pictures = director.pictures();
};

// Each slot that a server fills takes a picture up to its most, refuses one a pixel past it by its header, and decodes
// what its header admits to the header's size or not at all, however many pixels its rows hold.
TEST_F(Sweep, EverySlotTakesItsMostAndRefusesByTheHeaderWhatIsLarger) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, as the lambdas capture nothing; each gets the slot's
        // limit and may ignore it.
        ForgedPng (*forge)(PixelSize most);
        // Whether the header passes, which says nothing of whether the rows then decode.
        bool admitted;
    };
    const Case cases[] = {
        {"at its most", [](PixelSize most) { return ForgedPng{most}; }, true},
        {"a pixel wider",
         [](PixelSize most) {
             return ForgedPng{{most.width + 1, most.height}};
         },
         false},
        {"a pixel higher",
         [](PixelSize most) {
             return ForgedPng{{most.width, most.height + 1}};
         },
         false},
        {"8192 x 8192",
         [](PixelSize) {
             return ForgedPng{{8192, 8192}};
         },
         false},
        {"65535 x 1",
         [](PixelSize) {
             return ForgedPng{{65535, 1}};
         },
         false},
        {"a header that understates the pixels",
         [](PixelSize most) {
             return ForgedPng{most, {4096, 4096}};
         },
         true},
        {"rows that inflate past the header",
         [](PixelSize most) {
             return ForgedPng{most, {most.width, 8192}};
         },
         true},
        {"a cut file",
         [](PixelSize most) {
             return ForgedPng{most, most, 0.5};
         },
         true},
    };
    int file = 0;
    for (const auto& [slotName, points] : kSlots) {
        const PixelSize most = engine::Pictures::mostPixels(points);
        for (const Case& each : cases) {
            SCOPED_TRACE(fmt::format("{}, {}", slotName, each.name));
            const ForgedPng forged = each.forge(most);
            // A fresh number names each file, so no answer can come from a picture seen earlier
            // under the same path.
            const std::string path = write(fmt::format("{}.png", ++file), forged);
            const engine::SpriteFrame frame = pictures.outside(path, points);
            EXPECT_EQ(frame.texture != nullptr, each.admitted);
            if (!frame.texture) continue;
            // A broken file may fail to decode, and that is accepted; a result of another size
            // than the header's is not.
            if (const std::optional<engine::Image> decoded = engine::Image::load(path, most)) {
                EXPECT_EQ(decoded->size, forged.header);
            }
        }
    }
    // A sound picture must decode, or the loop above would also pass with a loader that decodes
    // nothing.
    EXPECT_EQ(engine::Image::load(write("whole.png", ForgedPng{{40, 30}}), {40, 30})->size, (PixelSize{40, 30}));
}

// The bound holds a poster, an icon for each offer and a photo for each friend, all at their most, and nothing more.
TEST_F(Sweep, WhatIsHeldFromOutsideIsBoundedAtTheLargestSoundCase) {
    std::vector<engine::SpriteFrame> held;
    const auto take = [&](const Slot& slot, int count) {
        const std::string path =
            write(fmt::format("{}.png", slot.name), ForgedPng{engine::Pictures::mostPixels(slot.points)});
        // Each copy has its own path, so that equal pictures are held separately and their sizes
        // add up.
        for (int i = 0; i < count; ++i) {
            const std::string copy = fmt::format("{}{}-{}.png", folder.path(), slot.name, i);
            std::filesystem::copy_file(path, copy);
            held.push_back(pictures.outside(copy, slot.points));
        }
    };
    pictures.boundOutside(frame::kOutsidePictureBytes);
    take(kSlots[0], 1);
    take(kSlots[1], core::kMostOffers);
    take(kSlots[2], core::kMostFriends + 1);
    EXPECT_TRUE(std::ranges::all_of(held, [](const engine::SpriteFrame& frame) { return frame.texture != nullptr; }));
    EXPECT_LE(pictures.outsideHeld(), frame::kOutsidePictureBytes);

    const std::string oneMore = write("one more.png", ForgedPng{engine::Pictures::mostPixels(frame::kPhotoSlot)});
    EXPECT_FALSE(pictures.outside(oneMore, frame::kPhotoSlot));
    // Dropping the last photo frees the room that the refused one needs, so the same path now
    // succeeds.
    held.pop_back();
    EXPECT_TRUE(pictures.outside(oneMore, frame::kPhotoSlot));
}

}  // namespace
}  // namespace ui
