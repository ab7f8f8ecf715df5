/*
 * Checks how the profile gets to disk and back, through damaged files, failing disks, killed
 * processes and merges with a cloud copy. A change marks the profile, step lets the marked save be
 * written, and restart quits and loads again, so the order of step and restart decides which path
 * is tested. The file holds a digest followed by an encrypted text, bare or inside a JSON
 * envelope. A file that fails its checks is moved aside and the game starts fresh; one that cannot
 * be read or moved blocks later writes.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include "core/codecs.h"
#include "core/random.h"
#include "core/server_limits.h"
#include "core/xxtea.h"
#include "frame/crash/crash_helper.h"
#include "platform/files/folder_lock.h"
#include "platform/files/temporary_folder.h"
#include "platform/files/write_queue.h"
#include "player/fixture.h"

namespace player {
namespace {

using frame::CrashState;

/// Writes the `length` characters of `text` from `at` in capitals.
void capitalise(std::string& text, std::size_t at, std::size_t length) {
    // substr makes a copy, so the source does not overlap the place written to. The character is
    // taken as unsigned because toupper is undefined for most negative values.
    std::ranges::transform(text.substr(at, length), text.begin() + static_cast<std::ptrdiff_t>(at),
                           [](unsigned char digit) { return std::toupper(digit); });
}

class SaveTest : public PlayerTest {
protected:
    DataManager& data() const { return services().dataManager; }
    std::string file(std::string_view suffix = "") const {
        // Waits for queued writes, since reading earlier could show the file as it was before
        // them. The text comes back raw, still encrypted.
        below().writes.finish();
        return files.getTextFileContent(savePath() + std::string(suffix));
    }
    std::optional<CrashState> crashState() const { return below().crashHelper.crashState(); }

    /// Digest and raw cipher bytes.
    std::string content(const std::string& plain) const {
        // The digest covers both salts and the plain text and takes 32 hex characters; the cipher
        // runs over the Base64 form. Tests that cut or flip bytes rely on this layout.
        return core::md5(config.saltDefault + config.saltWord + plain) +
               core::encryptXxtea(core::encodeBase64(plain), config.cipherKey);
    }
    void logIn(std::vector<std::string>& uploads) {
        services().social.hasFacebookLogin = true;
        // Keeps a reference to uploads, so the vector must outlive any save that can still upload.
        services().social.uploadDatasToServer = [&uploads](const std::string& plain) { uploads.push_back(plain); };
    }
};

TEST_F(SaveTest, AFirstStartSavesAFreshProfileAsValidJson) {
    EXPECT_THAT(logLines, Contains("FirstEnterGame,NoSavedData"));
    // Asked before the first step: a missing file is not a failed load, and no write has ended
    // yet.
    EXPECT_EQ(crashState(), std::nullopt);
    EXPECT_EQ(sent("saveprofile.php", "level"), "1");
    // Without a Facebook login the field is left out, not sent empty.
    EXPECT_EQ(sent("saveprofile.php", "facebookid"), std::nullopt);
    step();

    EXPECT_EQ(core::JsonReader::parse(file())["dataSaveVersion"].integer(), 1);
    EXPECT_THAT(saved()["name"].textOr(), testing::MatchesRegex("Guest[0-9]{8}"));
    EXPECT_EQ(saved()["levelInfo"].dump(), R"({"data":[{"lock":false,"score":0,"starNum":0}],"num":1})");
    EXPECT_EQ(saved()["tool"].dump(), R"({"data":[0,0,0,0,0,0],"num":6})");
    std::string keys;
    // Joins the stored keys in order, so a key added to the profile or dropped from it has to be
    // changed in the list below as well.
    for (const auto& member : saved().members(100)) keys += member.first + ' ';
    EXPECT_EQ(
        keys,
        "_isEditGuideGet acceptEnergyMail actualDayStamp advInfo2 cakeInfo calendarInfo christmasInfo coin copyInfo "
        "curLevel dailyReward dailyTimeStamp diamond easterInfo energyBag eventInfo firstLoginTime giftCodes "
        "hasBagClaimed heart iconName id isLocked isNewBiePackAccept isRated lastBlackFridayPack lastChildrenPack "
        "lastChineseyearPack lastChristmasPack lastEasterPack lastHalloweenPack lastIndepenPack lastMidAutumnPack "
        "lastNewYearPack lastPurchaseTime lastRateTime lastSpringPack lastSummerPack lastValentinePack levelInfo "
        "limitTool mailArray name paidOffers purchased request superPackInfo taskConfig timeLineData timeStamp tool "
        "unlimitDuration unlimitTimeStamp vsInfo ");
}

TEST_F(SaveTest, APlayedProfileComesBackWholeWithoutAFrameBeforeQuitting) {
    announceEvents(record(R"("event": 7, "type": 1, "buy": 100, "reward": 20)"));
    // Quotes and letters beyond ASCII have to survive escaping in both directions.
    me().identity.setName("Zoë \"牛\"");
    me().identity.setShowId("AB12");
    me().progress.setCurLevel(40);
    for (int level = 1; level <= 40; ++level) me().progress.getLevelInfo(level) = {false, level * 1000, level % 4};
    me().progress.getLevelInfo(45);
    me().toolModel.claimTools({{RewardName::coin, 500}, {RewardName::limitrearrange, 2}, {RewardName::energy5, 3}}, {});
    me().serverEvents.dealEvent(ServerEventType::buyDiamonds, 30);
    me().mail.addMail("ann", MessageType::giveLife);
    me().mail.setLocalRequest({{MessageType::acceptGift, 5, 77}});
    me().energy.costEnergy();
    me().daily.acceptDailyReward();
    me().tasks.playLevel();
    const std::string before = me().getDataToSave().dump();

    // No step comes before this, so quitting itself has to write the changes.
    restart();

    EXPECT_EQ(me().getDataToSave().dump(), before);
    EXPECT_EQ(me().progress.levelInfo(39), (LevelRecord{false, 39'000, 3}));
    EXPECT_EQ(me().wallet.getCoin(), 500);
    EXPECT_EQ(me().boosters.getLimitToolNum(ToolType::rearrange), 2);
    // The event asks for 100, so this is progress on an unfinished event, which must not be lost.
    EXPECT_EQ(me().serverEvents.getEventCount("7"), 30);
    // Level % 4 gives ten groups of 1 + 2 + 3 + 0 stars over levels 1 to 40, which makes 60.
    EXPECT_EQ(me().identity.getFacebookInfo().getGameStar(), 60);
}

TEST_F(SaveTest, ManyMarksGiveOneWriteAndTheVersionCountsOn) {
    startFrom(envelope().encrypt(R"({"dataVersion": 7, "user": {}})"));
    std::vector<std::string> uploads;
    logIn(uploads);
    for (int i = 0; i < 10; ++i) data().saveData();
    step();
    step();
    // Ten marks and two steps give one upload. The version has gone from the stored 7 to 9, so it
    // does not count the marks.
    EXPECT_THAT(uploads, ElementsAre(StartsWith(R"({"dataVersion":9,)")));
}

TEST_F(SaveTest, ReadsTheLegacyFormAndAnEnvelopeOfRawBytes) {
    const std::string raw = content(R"({"user": {"coin": 321, "name": "long enough to hold every kind of byte"}})");
    std::string quoted;
    for (const unsigned char byte : raw) {
        // Control characters, quotes and backslashes are escaped, or the JSON would not parse.
        // Bytes from 0x80 up go in as they are, so the content need not be valid UTF-8.
        quoted += byte < ' ' || byte == '"' || byte == '\\' ? fmt::format("\\u{:04x}", byte) : std::string(1, byte);
    }
    for (const auto& text : {raw, R"({"content":")" + quoted + R"(","dataSaveVersion":1})"}) {
        startFrom(text);
        EXPECT_EQ(me().wallet.getCoin(), 321);
    }
}

TEST_F(SaveTest, ADigestWrittenInCapitalsIsStillSound) {
    std::string text = envelope().encrypt(R"({"user": {"coin": 321}})");
    // The searched text is 11 characters long, so the change begins at the first digest character.
    // It ends after 32, before the cipher, which would not survive it.
    capitalise(text, text.find(R"("content":")") + 11, 32);
    ASSERT_THAT(text, testing::ContainsRegex("\"content\":\"[0-9A-F]{32}"));

    startFrom(text);
    EXPECT_EQ(me().wallet.getCoin(), 321);
    EXPECT_EQ(crashState(), std::nullopt);
    EXPECT_FALSE(files.isFileExist(savePath() + ".damaged"));

    const std::string plain = R"({"user": {"id": "cloud", "curLevel": 2, "coin": 654}})";
    std::string copy = cloudCopy(plain);
    capitalise(copy, copy.find(services().gameServer.cloudDigest(plain)), 32);
    // If the digest had no letters, capitals would change nothing and the merge below would prove
    // nothing.
    ASSERT_NE(copy, cloudCopy(plain)) << "the digest has letters";
    EXPECT_EQ(mergeCloud(copy, FormerAccount::other), CloudMerge::replaced);
    EXPECT_EQ(me().wallet.getCoin(), 654);
}

TEST_F(SaveTest, EveryDamagedFileIsKeptAsideAndTheGameStartsFresh) {
    const std::string sound = content(R"({"user": {"coin": 5}})");
    std::string flipped = sound;
    // Index 40 lies behind the 32 digest characters, in the cipher, so the stored digest no longer
    // fits the text.
    flipped[40] ^= 1;
    // In turn: a changed cipher byte, a missing last byte, an overwritten first character with
    // four bytes added, a text shorter than a digest, envelopes with no content, with a number and
    // with too short a text, and last a sound digest over something that is no JSON.
    const std::vector<std::string> damaged{
        flipped,
        sound.substr(0, sound.size() - 1),
        "0" + sound.substr(1) + "0000",
        "short",
        "{}",
        R"({"content": 5})",
        R"({"content": "abc"})",
        content("not JSON"),
    };
    for (const auto& text : damaged) {
        startFrom(text);
        EXPECT_EQ(crashState(), CrashState::loadFailed);
        step();
        EXPECT_EQ(saved()["coin"].integer(), 0);
    }
    EXPECT_THAT(logLines, testing::IsSupersetOf({"Data has been modified.", "data wrong"}));
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        // The first file has no number and the next ones count from 2, so the eighth is .damaged8.
        // Each keeps its bytes unchanged, in the order in which the files were met.
        EXPECT_EQ(file(i == 0 ? ".damaged" : fmt::format(".damaged{}", i + 1)), damaged[i]);
    }
}

TEST_F(SaveTest, ADamagedFileIsMovedAsideWithoutReplacingWhatStandsInTheWay) {
    const platform::TemporaryFolder elsewhere;
    std::ofstream(elsewhere.path() + "kept") << "kept";
    // A folder takes the first name and a link the second, so the damaged file has to go on to
    // .damaged3. The link leads to an existing file, so a check that follows it and one that does
    // not both find the name taken.
    std::filesystem::create_directory(savePath() + ".damaged");
    std::filesystem::create_symlink(elsewhere.path() + "kept", savePath() + ".damaged2");
    startFrom("short");
    step();
    EXPECT_EQ(file(".damaged3"), "short");
    EXPECT_EQ(saved()["coin"].integer(), 0);
    // symlink_status looks at the entry itself, where status would follow the link and report its
    // target.
    EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::symlink_status(savePath() + ".damaged")));
    EXPECT_TRUE(std::filesystem::is_symlink(std::filesystem::symlink_status(savePath() + ".damaged2")));
}

TEST_F(SaveTest, AFileThatCanBeNeitherReadNorMovedIsNeverWrittenOver) {
    using platform::FileOperation;
    // The first file is sound but cannot be read; the second is damaged and cannot be renamed.
    // Either way the player's one copy still stands at the save path.
    const std::pair<FileOperation, std::string> cases[] = {
        {FileOperation::read, envelope().encrypt(R"({"user": {"coin": 5}})")}, {FileOperation::rename, "damaged"}};
    for (const auto& [failing, text] : cases) {
        // Quitting can write the profile, so the game has to stop before the prepared file is laid
        // down.
        stop();
        ASSERT_TRUE(files.writeFile(savePath(), text));
        files.faults().failWhen([failing = failing](FileOperation operation, auto) { return operation == failing; });
        restart();
        // The disk works again from here, so the refusal below comes from what the load remembered
        // and not from a write that fails by itself.
        files.faults().clear();

        me().wallet.addCoin(1);
        step();
        EXPECT_EQ(crashState(), CrashState::writeFailed);
        EXPECT_EQ(file(), text);
    }
}

TEST_F(SaveTest, AFileLargerThanTheLargestProfileMakesIsKeptUnread) {
    // The largest profile is as large as the server takes a cloud copy, and its cipher bytes may all be escaped.
    std::string plain(core::kLargestRequest, '\0');
    // The fixed seed gives the same bytes in each run.
    core::Random random(7);
    for (char& byte : plain) byte = static_cast<char>(random.between(0, 255));
    const std::size_t largest = SaveEnvelope::largestText(plain.size());
    EXPECT_LE(envelope().encrypt(plain).size(), largest);

    // A file of exactly the largest size is still read, found damaged and moved aside, and writing
    // goes on. One byte more is left in its place and blocks writes, so its size is unchanged
    // after the save.
    startFrom(std::string(largest, 'x'));
    EXPECT_FALSE(data().refusesWrites());
    EXPECT_EQ(file(".damaged").size(), largest);

    startFrom(std::string(largest + 1, 'x'));
    EXPECT_TRUE(data().refusesWrites());
    me().wallet.addCoin(1);
    step();
    EXPECT_EQ(file().size(), largest + 1);
}

TEST_F(SaveTest, AWriteThatFailsInPlayIsToldOnceUntilOneSucceeds) {
    // Gets the save of the first start out of the way before any failure is counted.
    step();
    const auto told = [this] {
        return std::ranges::count_if(
            presenter.popups, [](const Popup& popup) { return std::holds_alternative<popup::SaveFailed>(popup); });
    };
    const auto saveWith = [this](bool isDiskFull) {
        // Every file operation fails for this one save. Clearing the faults afterwards gives the
        // next call a working disk.
        if (isDiskFull) files.faults().failWhen([](platform::FileOperation, auto) { return true; });
        me().wallet.addCoin(1);
        step();
        files.faults().clear();
    };
    // Two failures in a row are told once. A success adds no popup but ends the silence, so the
    // next failure is told again and the count goes 1, 1, 1, 2.
    saveWith(true);
    saveWith(true);
    EXPECT_EQ(told(), 1);
    saveWith(false);
    EXPECT_EQ(told(), 1);
    saveWith(true);
    EXPECT_EQ(told(), 2);

    // A file that could not be read refuses every write, which the first cover tells of.
    stop();
    ASSERT_TRUE(files.writeFile(savePath(), "short"));
    files.faults().failWhen(
        [](platform::FileOperation operation, auto) { return operation == platform::FileOperation::rename; });
    restart();
    files.faults().clear();
    // The disk works, but the damaged file could not be moved, so this save is refused. It adds no
    // popup, and the count stays at 2.
    saveWith(false);
    EXPECT_EQ(told(), 2);
}

TEST_F(SaveTest, WhicheverFileOperationFailsTheOldProfileOrTheNewOneRemains) {
    me().wallet.addCoin(1);
    int failures = 0;
    // For each way of failing, nth moves on by one operation until a save gets through without
    // being struck, so each operation of a save has its turn.
    for (const auto breakDisk : {&platform::FileFaults::failNth, &platform::FileFaults::failFrom}) {
        for (int nth = 1;; ++nth, ++failures) {
            // Loading and stepping first settles earlier saves, so that the operations counted
            // below belong to the save under test.
            restart();
            step();
            std::vector<std::string> uploads;
            logIn(uploads);
            const int old = me().wallet.getCoin();
            me().wallet.addCoin(1);

            (files.faults().*breakDisk)(nth);
            step();
            // Asked before clear, while the faults are still in place.
            const bool hasFailed = files.faults().hasStruck();
            files.faults().clear();
            EXPECT_EQ(crashState(), hasFailed ? CrashState::writeFailed : CrashState::writeFinish);
            // The upload follows a finished write; after a failed one nothing goes up, so the
            // server does not get ahead of the disk.
            EXPECT_EQ(uploads.empty(), hasFailed);

            restart();
            // After a failure either the old or the new amount may be there, but nothing else.
            // Without one, only the new amount will do, and -1 fills the second place as a value
            // the wallet cannot hold here.
            EXPECT_THAT(me().wallet.getCoin(), testing::AnyOf(old + 1, hasFailed ? old : -1));
            if (!hasFailed) break;
        }
    }
    // Guards against loops that end at once because no fault ever struck.
    EXPECT_GE(failures, 8);
}

TEST_F(SaveTest, AProcessKilledWhileSavingLeavesAWholeProfile) {
    me().progress.setCurLevel(510);
    step();
    const std::string id = me().identity.getId();

    for (int round = 0; round < 25; ++round) {
        const int before = me().wallet.getCoin();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child stays in this loop until it is killed and so never reaches the rest of the
        // test; the parent skips it. Coin and diamond rise together before each save, so a whole
        // file holds equal amounts, and a mixed one would show.
        while (child == 0) {
            me().wallet.addCoin(1);
            me().wallet.addDiamond(1);
            data().didSaveData();
            below().writes.pump();
        }
        ::usleep(random.between(0, 20'000));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);

        // waitpid has returned by now, so the child no longer writes while the parent loads.
        restart();
        step();
        ASSERT_EQ(me().identity.getId(), id);
        // The kill may come before the child's first save is done, so an unchanged amount is
        // allowed, but a lower one would mean a lost save.
        EXPECT_GE(me().wallet.getCoin(), before);
        EXPECT_EQ(me().wallet.getCoin(), me().wallet.getDiamond());
    }
}

TEST_F(SaveTest, ASaveWaitsForAPendingLoginAndGoingToTheBackgroundWritesIt) {
    step();
    services().social.isFacebookLoginFinish = false;
    services().marketModel.purchaseFinish("diamond_5", "");
    step();
    // The purchase is in memory, while the file keeps the old amount as long as the login is
    // pending.
    EXPECT_EQ(saved()["diamond"].integer(), 0);

    services().social.isFacebookLoginFinish = true;
    // No step follows, so going to the background has to write the profile by itself.
    services().onEnterBackground();
    EXPECT_EQ(saved()["diamond"].integer(), 50);
}

TEST_F(SaveTest, TheFurtherProfileWinsACloudMergeUnlessTheAccountHasChanged) {
    struct Case {
        int cloudLevel;
        FormerAccount former;
        CloudMerge outcome;
    };
    // The local level is 35. Level 36 is further and wins, an equal level keeps the local profile,
    // and after another account even level 2 replaces it.
    for (const Case& test :
         {Case{36, FormerAccount::none, CloudMerge::replaced}, Case{35, FormerAccount::none, CloudMerge::keptLocal},
          Case{35, FormerAccount::same, CloudMerge::keptLocal}, Case{2, FormerAccount::other, CloudMerge::replaced}}) {
        load(R"({"id": "local", "showId": "L", "curLevel": 35, "coin": 1})");
        const auto plain =
            fmt::format(R"({{"user": {{"id": "cloud", "showId": "C", "curLevel": {}, "coin": 2}}}})", test.cloudLevel);

        EXPECT_EQ(mergeCloud(cloudCopy(plain), test.former), test.outcome);
        EXPECT_EQ(me().wallet.getCoin(), test.outcome == CloudMerge::replaced ? 2 : 1);
        // The ids come from the cloud in all four cases, also where the local progress and coins
        // stay.
        EXPECT_EQ(me().identity.getShowId(), "C");
        EXPECT_EQ(sent("saveprofile.php", "userid"), "cloud");
    }
}

TEST_F(SaveTest, AnAnswerThatIsNoCloudCopyChangesNothing) {
    const std::string before = me().getDataToSave().dump();
    // A web page, an empty object, a copy without a digest, and user data that is an object
    // instead of text. They are refused before the account matters: even FormerAccount::other,
    // which otherwise drops the local profile, changes nothing.
    for (const auto& text : {std::string("<html>"), std::string("{}"), std::string(R"({"userData": "{}"})"),
                             std::string(R"({"userData": {}, "md5Digest": "0"})")}) {
        EXPECT_EQ(mergeCloud(text, FormerAccount::other), CloudMerge::refused) << text;
        EXPECT_EQ(me().getDataToSave().dump(), before);
    }
}

TEST_F(SaveTest, ACopyThatCannotBeReadCountsAsNoCopyWithoutTheGift) {
    const std::string forged = R"({"userData": "{\"user\": {\"curLevel\": 99}}", "md5Digest": "0"})";
    const std::string deep =
        R"({"user": {"curLevel": 99, "deep": )" + std::string(100, '[') + std::string(100, ']') + "}}";
    // In turn: a digest that does not fit, a text that is no JSON, one without a user, a user that
    // is a number, a hundred nested arrays, and half of a surrogate pair. Where level 99 is given,
    // it must not win although it is further than 20.
    for (const auto& text : {forged, cloudCopy("not JSON"), cloudCopy("{}"), cloudCopy(R"({"user": 5})"),
                             cloudCopy(deep), cloudCopy(R"({"user": {"curLevel": 99, "name": "\ud800"}})")}) {
        SCOPED_TRACE(text.substr(0, 80));
        load(R"({"curLevel": 20, "coin": 7, "diamond": 3, "info": "42"})");
        std::vector<std::string> uploads;
        logIn(uploads);
        logLines.clear();
        // For the same account the level, coins and diamonds stay exactly as loaded, and the local
        // profile is uploaded in place of the copy.
        EXPECT_EQ(mergeCloud(text, FormerAccount::same), CloudMerge::unreadable);
        step();
        EXPECT_THAT(logLines, Contains(HasSubstr("the cloud copy cannot be read")));
        ASSERT_FALSE(uploads.empty()) << "the profile goes up over it";
        const auto uploaded = core::JsonReader::parse(uploads.back())["user"];
        EXPECT_EQ(uploaded["curLevel"].integer(), 20);
        EXPECT_EQ(uploaded["coin"].integer(), 7);
        EXPECT_EQ(uploaded["diamond"].integer(), 3);

        // Another account's profile goes, as it would for an account without a copy.
        EXPECT_EQ(mergeCloud(text, FormerAccount::other), CloudMerge::unreadable);
        step();
        EXPECT_EQ(saved()["curLevel"].integer(), 1);
        EXPECT_EQ(saved()["coin"].integer(), 0);
        // info outlives the change of account, while the level and the coins go back to those of a
        // new profile.
        EXPECT_EQ(saved()["info"].text(), "42");
    }
}

TEST_F(SaveTest, AnAccountWithoutACloudCopyKeepsAGuestButNotAnotherAccountsProfile) {
    load(R"({"curLevel": 20, "info": "42", "advInfo2": {"_totalNumber": 9}})");
    // Empty text stands for an account that has no copy. It is told apart from a copy that cannot
    // be read by its outcome.
    EXPECT_EQ(mergeCloud("", FormerAccount::same), CloudMerge::noCloudCopy);
    EXPECT_EQ(me().progress.getCurLevel(), 20);

    // The same answer after another account starts the profile over, including the counter in
    // advInfo2.
    EXPECT_EQ(mergeCloud("", FormerAccount::other), CloudMerge::noCloudCopy);
    step();
    EXPECT_EQ(saved()["curLevel"].integer(), 1);
    EXPECT_EQ(saved()["advInfo2"]["_totalNumber"].integer(), 0);
    EXPECT_EQ(saved()["info"].text(), "42");
}

TEST_F(SaveTest, WrongKeysCountAsAbsentAndOldRecordsAreTakenOver) {
    // Set before the start, because the first login time is taken from it then; the number arrives
    // as text.
    deviceInfo = R"({"install_time": "1700000000"})";
    // A heart of the wrong type counts as absent and gives 30. The two tools are filled up with
    // zeros to six. taskConfig comes as an object with keys from 1, so key 3 lands in the third
    // place, while key 12 has none among the eleven.
    startFrom(envelope().encrypt(fmt::format(
        R"({{"user": {{"coin": [], "heart": "x", "curLevel": -4, "tool": {{"num": 2, "data": [7, 8]}}, "name": {{}},
            "energyBag": [null, null, null, null, null, {{"num": 4}}], "mailArray": {{}}, "iconName": "a&b=/c.png",
            "taskConfig": {{"3": [9, 0], "12": [1, 1]}}, "taskFinished": [0, 0, 1, 0, 1, 2],
            "isUnlimit": true, "timeStamp": {}, "unlimitDuration": 100}}}})",
        clock.now() - 40)));
    step();

    EXPECT_EQ(me().energy.getHeart(), 30);
    // The old record began 40 seconds ago and lasts 100, so 60 seconds are left.
    EXPECT_EQ(me().energy.getTime(), "01:00");
    EXPECT_EQ(me().energyBags.getEnergyBagNum(ToolType::energy1), 4);
    EXPECT_EQ(saved()["tool"]["data"].dump(), "[7,8,0,0,0,0]");
    EXPECT_EQ(saved()["taskConfig"].dump(), "[[0,3],[1,1],[9,0],[1,2],[1,1],[0,1],[0,1],[0,1],[0,1],[0,1],[0,1]]");
    EXPECT_FALSE(me().tasks.getTask(TaskKind::playLevel));
    EXPECT_EQ(saved()["firstLoginTime"].integer(), 1'700'000'000);
    // Left as they are, the & and = in the name would split the request into further fields.
    EXPECT_EQ(sent("saveprofile.php", "icon"), "a%26b%3D%2Fc.png");
}

TEST_F(SaveTest, ASecondGameIsRefusedTheDataFolderUntilTheFirstHasGone) {
    {
        const auto first = platform::FolderLock::acquire(folder.path());
        const auto second = platform::FolderLock::acquire(folder.path());
        // The result must hold a lock and the lock itself must be valid, so both are tested.
        ASSERT_TRUE(first && *first);
        ASSERT_FALSE(second);
        EXPECT_THAT(second.error().message, HasSubstr("already running"));
    }
    // The first lock ended with the block above, which frees the folder. Without that scope this
    // call would be refused like the second.
    const auto again = platform::FolderLock::acquire(folder.path());
    EXPECT_TRUE(again && *again);
}

}  // namespace
}  // namespace player
