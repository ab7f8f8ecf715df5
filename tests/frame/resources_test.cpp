/*
 * These tests follow pictures and sounds from the package into memory and out again. A ResourceKey
 * holds what was loaded through it, and the tests watch the effect by counting loaded textures and
 * sounds rather than by looking inside the manager. Lists load in the background over several
 * ticks, so the counts are compared between ticks, along with the number of finished lists.
 */
#include <filesystem>

#include "engine/graphics/pictures.h"
#include "frame/resource/resource_files.h"
#include "frame/services_fixture.h"
#include "frame/ui/base_layer.h"
#include "platform/files/temporary_folder.h"

namespace frame {
namespace {

struct Resources : ServicesFixture {
    ResourceManager& manager() { return frame->resourceManager; }
    static std::size_t textures() { return engine::pictures().loadedCount(); }
    std::ptrdiff_t sounds() {
        const auto isLoaded = [this](const std::string& id) { return manager().isAudioLoaded(id); };
        return std::ranges::count_if(manager().getAudioResourceConfig().audios, isLoaded);
    }
    void loadAsync(const ResourceConfig& config, ResourceKey& key) {
        manager().loadResourceAsync(
            config, [this] { ++finished; }, key);
    }

    int finished = 0;
};

TEST(ResourceFiles, ThePatchedFilesThatTheEngineReadsAreNoLargerThanAPatchMakesThem) {
    const platform::TemporaryFolder folder;
    platform::FileUtil files(folder.path());
    const std::string patched = folder.path() + ".upd_v2/res/";
    ASSERT_TRUE(files.writeFile(patched + "sound.json", "{}"));
    ASSERT_TRUE(files.writeFile(patched + "huge.json", ""));
    // Resizing makes a file one byte over the limit without having to build its content in memory.
    std::filesystem::resize_file(patched + "huge.json", platform::FileUtil::kLargestResource + 1);
    files.setSearchPaths({patched});
    const ResourceFiles resources(files);
    EXPECT_EQ(resources.read("sound.json"), "{}");
    EXPECT_FALSE(resources.read("huge.json").has_value());
}

// CAT and DOG lie on the same sheet, so with A there are two textures, not three. Removing the
// layer frees A's texture, but the sheet stays until the second key lets go of it.
TEST_F(Resources, AResourceIsSharedAndFreedWithItsLastKey) {
    auto& first = scene().add<BaseLayer>();
    ResourceKey second = manager().createResourceKey();
    first.getResourceKey().getCCSprite("CAT");
    first.getResourceKey().getCCSprite("DOG");
    first.getResourceKey().getCCSprite("A");
    second.getCCScale9Sprite("CAT");
    EXPECT_EQ(textures(), 2U);

    first.removeFromParent();
    tick();
    EXPECT_EQ(textures(), 1U);
    second.release();
    EXPECT_EQ(textures(), 0U);
}

TEST_F(Resources, AReleasedKeyOrAnUnknownNameGivesNothingToDraw) {
    ResourceKey key = manager().createResourceKey();
    // A sprite is returned even for an unknown name; it just has no frame, so callers can place it
    // without a null check.
    EXPECT_FALSE(key.getCCSprite("UNKNOWN")->frame());
    key.release();
    EXPECT_FALSE(key.getCCSprite("CAT")->frame());
    // Loading through a released key must load nothing, since no key would be left to free it.
    manager().loadPlistResource("kit.json", key);
    EXPECT_EQ(textures(), 0U);
}

// The language takes effect with the relaunch. DOG then uses DOG_JP, which is 8 pixels wide
// against 4, or 4 points against 2. CAT has no twin and keeps its own picture.
TEST_F(Resources, AJapaneseDeviceGetsTheTwins) {
    const auto widthOf = [this](std::string_view id) { return frame->alwaysResourceKey.getCCSprite(id)->width(); };
    EXPECT_EQ(widthOf("DOG"), 2);
    host.device.language = platform::Language::japanese;
    launch();
    EXPECT_EQ(widthOf("DOG"), 4);
    EXPECT_EQ(widthOf("CAT"), 1);
}

TEST_F(Resources, AListLoadsThreeOfEachKindAFrame) {
    ResourceKey key = manager().createResourceKey();
    loadAsync({.images = {"A", "B"}, .plists = {"unknown", "kit.json"}, .audios = {"1", "2", "3", "4", "5"}}, key);
    EXPECT_EQ(textures(), 0U);
    tick();
    // The first tick loads A, B and the sheet as well as three of the five sounds. The unknown
    // sheet is passed over and does not stop the list.
    EXPECT_EQ(std::tuple(textures(), sounds(), finished), std::tuple(3U, 3, 0));
    tick();
    tick();
    EXPECT_EQ(std::tuple(textures(), sounds(), finished), std::tuple(3U, 5, 1));
    key.release();
    EXPECT_EQ(std::tuple(textures(), sounds()), std::tuple(0U, 0));
}

// The key goes after one tick, when the list still has sounds to load. Those already loaded are
// freed, the rest are not loaded, and the handler is still called so that a waiting screen can go
// on.
TEST_F(Resources, AListWhoseKeyHasGoneStillFinishes) {
    {
        ResourceKey key = manager().createResourceKey();
        loadAsync(manager().getAudioResourceConfig(), key);
        tick();
    }
    tick();
    EXPECT_EQ(std::tuple(sounds(), finished), std::tuple(0, 1));
}

// The empty list finishes in the first tick, and its handler cancels the sound list queued behind
// it. The list it starts waits for the second tick, so the one finish counted belongs to A.
TEST_F(Resources, AHandlerMayCancelAndStartLists) {
    ResourceKey& key = frame->alwaysResourceKey;
    const auto handler = [&] {
        manager().cancelAllAsyncLoadTasks();
        loadAsync({.images = {"A"}}, key);
    };
    manager().loadResourceAsync({}, handler, key);
    loadAsync({.audios = {"1"}}, key);
    tick();
    EXPECT_EQ(finished, 0);
    tick();
    EXPECT_EQ(std::tuple(textures(), sounds(), finished), std::tuple(1U, 0, 1));
}

TEST_F(Resources, ModulesAreUpdatedOnceAFrameAfterTheResources) {
    struct Module : FrameUpdateModule {
        void updateFrame(float) override { seen.push_back(textures()); }
        std::vector<std::size_t> seen;
    } module;
    // Registering the module twice still gives one update a frame, and cancelling one subscription
    // ends the updates although the other is alive. The module is declared before both, so it
    // outlives them.
    core::Subscription updates = frame->scheduleManager.addFrameUpdateModule(module);
    const core::Subscription again = frame->scheduleManager.addFrameUpdateModule(module);
    loadAsync({.images = {"A"}}, frame->alwaysResourceKey);
    tick();
    updates.cancel();
    tick();
    EXPECT_THAT(module.seen, testing::ElementsAre(1U));
}

}  // namespace
}  // namespace frame
