/*
 * Acts as the publisher and the host of signed patches, and checks which of them the game applies
 * and which it refuses. The fixture runs the documented commands in a temporary folder, and a
 * loopback server reads that folder anew for ordinary requests. A test changes the folder or sets
 * a switch, then creates a game: one step downloads, and the next restart or reload applies. The
 * switches and counters are atomic because the server's handlers and the test both use them.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "core/codecs.h"
#include "core/json.h"
#include "core/text.h"
#include "engine/graphics/pictures.h"
#include "frame/services.h"
#include "harness/harness.h"
#include "support/loopback_server.h"
#include "support/paths.h"
#include "support/shell.h"
#include "support/zip_builder.h"

namespace app {
namespace {

using core::Json;
using harness::Harness;

// The version that runs while no patch is applied. The documented patch brings 29, and the ones
// built here from `manifest30` bring 30.
constexpr int kPackageVersion = 28;
/// The patch shrinks this picture to 4 by 4 points.
constexpr std::string_view kPicture = "APP_ICON";
// SetUp writes the picture at 8 by 8 pixels, which the game shows as 4 points wide.
constexpr float kPatchedWidth = 4;
/// A patch whose signature, as its host serves it, would fill 50 MiB.
constexpr std::string_view kHugelySigned = "hugely-signed.zip";
constexpr std::size_t kHugeSignatureBytes = 50 << 20;
/// A patch that its list announces at 1,000 bytes, and its host serves as 200 MiB.
constexpr std::string_view kOverlong = "overlong.zip";
constexpr std::int64_t kOverlongAnnouncedBytes = 1000;
constexpr std::size_t kOverlongBytes = 200 << 20;

/// All shell commands of docs/patches.md.
std::string documentedCommands(const platform::FileUtil& files) {
    const std::string page = files.getTextFileContent(support::sourceDir() / "docs/patches.md");
    std::string commands;
    bool isShell = false;
    for (const std::string_view line : core::split(page, '\n')) {
        // Each fence line decides anew: "```sh" turns collecting on, while a closing fence or one
        // for another language turns it off. The match is exact, so a block opened with "```shell"
        // is not run.
        if (line.starts_with("```")) {
            isShell = line == "```sh";
        } else if (isShell) {
            commands.append(line) += '\n';
        }
    }
    return commands;
}

/// A publisher who has followed the documentation, and serves the result on loopback.
struct Patches : testing::Test {
    // The picture has to lie in the patch folder before the commands run, because they build the
    // patch from it. Its file name comes from the built resource index, so that it replaces the
    // very file the game loads.
    void SetUp() override {
        const auto index =
            core::JsonReader::parse(files.getTextFileContent(support::binaryDir() / "res/resources.json"));
        const std::filesystem::path picture = at("patch/res/" + index["images"][kPicture]["file"].textOr());
        std::filesystem::create_directories(picture.parent_path());
        ASSERT_TRUE(engine::Image::filled({8, 8}, engine::kWhite).savePng(picture));
        shell(documentedCommands(files));
    }

    void addRoutes(httplib::Server& routes) {
        routes.Post("/pluvmarch/kq/resource.php", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(read("update-info.json"), "application/json");
        });
        routes.Get("/resource/1/k7/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
            // The two oversized answers are made up here and return early, so neither counts as a
            // zip fetch. A path ending in ".zip.sig" does not count either.
            if (request.matches[1] == fmt::format("{}.sig", kHugelySigned)) return sendHugeSignature(response);
            if (request.matches[1].str() == kOverlong)
                return sendEndlessly(response, servedOverlongBytes, kOverlongBytes);
            if (request.path.ends_with(".zip")) ++zipFetches;
            if (request.matches[1] == "patch-29.zip" && servesFromFile) return sendFile(response, at("patch-29.zip"));
            const std::string content = read(request.matches[1]);
            // A missing file and an empty one both read as empty text, and both become a 404.
            if (content.empty()) return void(response.status = 404);
            if (cutsZips && request.path.ends_with(".zip")) return support::LoopbackServer::sendHalf(response, content);
            response.set_content(content, "application/octet-stream");
        });
    }

    void sendHugeSignature(httplib::Response& response) {
        sendEndlessly(response, servedSignatureBytes, kHugeSignatureBytes);
    }
    // The server calls the provider again and again until the given size is sent, at most 64 KiB a
    // time. A chunk counts only once it is written, and a failed write ends the transfer, so the
    // counter shows how far the client let it go. It is held by reference and must outlive the
    // response.
    static void sendEndlessly(httplib::Response& response, std::atomic<std::size_t>& served, std::size_t bytes) {
        const auto provide = [&served](std::size_t, std::size_t length, httplib::DataSink& sink) {
            const std::string chunk(std::min<std::size_t>(length, 64 << 10), 's');
            if (!sink.write(chunk.data(), chunk.size())) return false;
            served += chunk.size();
            return true;
        };
        response.set_content_provider(bytes, "application/octet-stream", provide);
    }

    /// Sends a file as it reads it, so that this side holds none of it either.
    static void sendFile(httplib::Response& response, const std::string& path) {
        // The provider runs after this function has returned, and must be copyable, so it shares
        // ownership of the stream.
        auto file = std::make_shared<std::ifstream>(path, std::ios::binary);
        const auto size = static_cast<std::size_t>(std::filesystem::file_size(path));
        const auto provide = [file](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
            std::string chunk(std::min<std::size_t>(length, 64 << 10), '\0');
            file->seekg(static_cast<std::streamoff>(offset));
            file->read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
            return sink.write(chunk.data(), static_cast<std::size_t>(file->gcount()));
        };
        response.set_content_provider(size, "application/zip", provide);
    }

    std::string at(const std::string& name) const { return publisher.path() + name; }
    std::string read(const std::string& name) const { return files.getTextFileContent(at(name)); }
    void shell(const std::string& commands) const {
        const auto result = support::runShell(publisher.path(), commands);
        ASSERT_EQ(result.exitCode, 0) << result.output;
    }
    // Signs the bytes of the finished zip with the publisher's key, so anything that rewrites the
    // zip later leaves the signature stale.
    void publishSigned(const std::string& name, const std::vector<support::ZipEntry>& entries) {
        ASSERT_TRUE(files.writeFile(at(name), support::makeZip(entries)));
        shell(fmt::format("openssl pkeyutl -sign -rawin -inkey patch-key.pem -in {0} -out {0}.sig", name));
    }
    // Takes digest and size from the files as they are now, so publish a zip before announcing it.
    // A zip replaced afterwards no longer matches its entry. The current resversion stays 30
    // whichever patches are listed.
    void announce(const std::vector<std::string>& names) {
        const auto entry = [this](const std::string& name) {
            const std::string zip = read(name);
            const std::int64_t size = name == kOverlong ? kOverlongAnnouncedBytes : std::ssize(zip);
            return Json::object({{"file", name}, {"md5", core::md5(zip)}, {"size", size}});
        };
        const Json current = Json::object({{"coreversion", 1}, {"cppversion", 1}, {"resversion", 30}});
        const Json info = Json::object({{"current", current}, {"resources", Json::listOf(names, entry)}});
        ASSERT_TRUE(files.writeFile(at("update-info.json"), info.dump()));
    }

    // Reads the settings file at the moment of the call, so a test that changes it must do so
    // first.
    harness::Options options() const {
        return {.config = *frame::AppConfig::parse(read("settings.json")), .server = server.url()};
    }
    static std::vector<std::string> workFiles(const Harness& game) {
        return support::patchWorkFiles(game.host().files.getWritablePath());
    }
    static bool showsPatch(const Harness& game) {
        return game.director().pictures().frame(kPicture).size.width == kPatchedWidth;
    }

    // Expects one failure in the log, with the given reason, and then a game that is as it was.
    // The reason matters: without it, a patch refused by some other check would pass the test too.
    void expectNothingChanges(std::string_view reason) {
        Harness game(options());
        game.step();
        EXPECT_EQ(game.log().count("Download patch failed"), 1);
        EXPECT_TRUE(game.log().contains(reason));
        const std::string data = game.host().files.getWritablePath();
        // Looked at before the restart, so it is the failed download that must leave nothing
        // behind, not the next start that tidies up.
        EXPECT_THAT(workFiles(game), testing::IsEmpty());
        game.restart();
        // Applying a patch costs a second launch. A count of 1 after the restart shows that
        // nothing was applied.
        EXPECT_EQ(game.launchCount(), 1);
        EXPECT_EQ(game.frame().version.resVersion, kPackageVersion);
        EXPECT_FALSE(showsPatch(game) || files.isDirectoryExist(data + ".upd_v2"));
    }

    const support::ZipEntry manifest30{"src/flist_download.json",
                                       R"({"core": 1, "cpp_version": 1, "res_version": 30})"};
    platform::TemporaryFolder publisher;
    platform::FileUtil files{publisher.path()};
    std::atomic<bool> cutsZips = false;
    std::atomic<bool> servesFromFile = false;
    std::atomic<int> zipFetches = 0;
    std::atomic<std::size_t> servedSignatureBytes = 0;
    std::atomic<std::size_t> servedOverlongBytes = 0;
    // Comes last, so that it starts after the folder and the counters its handlers use, and is
    // destroyed before them.
    support::LoopbackServer server{[this](httplib::Server& routes) { addRoutes(routes); }};
};

TEST_F(Patches, ASignedPatchIsAppliedAtTheNextStart) {
    Harness game(options());
    game.step();
    EXPECT_EQ(game.frame().version.resVersion, kPackageVersion);
    EXPECT_FALSE(showsPatch(game));

    game.restart();
    // The first launch applies the patch and the second runs with it.
    EXPECT_EQ(game.launchCount(), 2);
    EXPECT_EQ(game.frame().version.resVersion, 29);
    EXPECT_TRUE(showsPatch(game));

    game.restart();
    game.step();
    EXPECT_TRUE(showsPatch(game));
    EXPECT_EQ(formField(game.http().requestsTo("resource.php").back(), "resversion"), "29");
    // The list still offers patch 29, but a game that reports version 29 does not download it
    // again.
    EXPECT_EQ(game.http().requestsTo("patch-29.zip").size(), 1U);
}

TEST_F(Patches, AChainIsAppliedInOrderByAReload) {
    publishSigned("patch-30.zip", {manifest30, {"res/texts.json", R"({"moo": {"en": "Moo!"}})"}});
    announce({"patch-29.zip", "patch-30.zip"});
    harness::Options withWholeKey = options();
    // Gives the key as the whole content of the key file, in place of the value in the settings.
    withWholeKey.config.patchPublicKey = read("patch-key.pub");
    withWholeKey.failOnErrors = false;  // The patch has dropped every other text.
    Harness game(withWholeKey);
    game.step();
    // After three hours away the game reloads by itself, with no restart. The small picture comes
    // from patch 29 and the text from patch 30, so the checks below need both.
    game.stayAway(3 * core::kHour);
    EXPECT_EQ(game.frame().version.resVersion, 30);
    EXPECT_TRUE(showsPatch(game));
    EXPECT_EQ(game.frame().localization.getLocalizedString("moo"), "Moo!");
}

TEST_F(Patches, APatchLeavesFilesOnlyWhileItIsOnItsWay) {
    // This zip gets no signature file, because its route makes up an endless one.
    ASSERT_TRUE(files.writeFile(at(std::string(kHugelySigned)), support::makeZip({manifest30})));
    announce({"patch-29.zip", std::string(kHugelySigned)});
    Harness game(options());
    game.step();
    EXPECT_TRUE(game.log().contains("the answer is too large"));
    EXPECT_LT(servedSignatureBytes, kHugeSignatureBytes) << "the signature was taken whole";
    // The first patch of the chain stays, waiting to be applied, while the refused second one
    // leaves no file.
    EXPECT_THAT(workFiles(game), testing::ElementsAre(".tmp_unzip_v2/", ".tmp_unzip_v2/patch-29.zip_tmp/", ".tmp_v2/",
                                                      ".tmp_v2/patch-29.zip", ".tmp_v2/patch-29.zip.sig"));

    // The next start applies 29, and is offered a patch that is refused only once its zip was saved.
    publishSigned("evil.zip", {manifest30, {"../../.upd_v2/src/flist.json", manifest30.content}});
    announce({"evil.zip"});
    game.restart();
    game.step();
    EXPECT_EQ(game.frame().version.resVersion, 29);
    EXPECT_TRUE(game.log().contains("is not allowed"));
    EXPECT_THAT(workFiles(game), testing::IsEmpty());
}

// Only patch 29 is signed anew with the wrong key. Patch 30 keeps a good signature, yet must not
// be applied without the one before it.
TEST_F(Patches, ASignatureByAnotherKeyStopsTheChain) {
    publishSigned("patch-30.zip", {manifest30});
    announce({"patch-29.zip", "patch-30.zip"});
    shell(
        "openssl genpkey -algorithm ed25519 -out other.pem\n"
        "openssl pkeyutl -sign -rawin -inkey other.pem -in patch-29.zip -out patch-29.zip.sig");
    expectNothingChanges("not verified");
}

TEST_F(Patches, AZipChangedAfterSigningIsRefused) {
    ASSERT_TRUE(files.writeFile(at("patch-29.zip"), support::makeZip({manifest30})));
    // Announced after the change, so size and digest fit the new zip and only the old signature
    // can give it away.
    announce({"patch-29.zip"});
    expectNothingChanges("not verified");
    EXPECT_EQ(zipFetches, 1) << "a patch that failed its check was fetched again";
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKeepsWhatIsFreed = true;
#else
constexpr bool kKeepsWhatIsFreed = false;
#endif

/// The most of the process's own memory, apart from what maps files, while `work` runs.
std::int64_t peakAnonymousKib(const std::function<void()>& work) {
    const auto anonymousKib = [] {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);) {
            // The label is 8 characters long. From "RssAnon:  5124 kB" the rest is parsed as 5124,
            // since stoll skips the leading blanks and stops at the unit. Without such a line the
            // result is 0.
            if (line.starts_with("RssAnon:")) return std::stoll(line.substr(8));
        }
        return 0LL;
    };
    std::atomic<bool> isDone = false;
    // Measured once before the work starts, so empty work gives the present use, which serves as
    // the baseline below.
    std::atomic<std::int64_t> peak = anonymousKib();
    // Declared after the flag and the peak, so its destructor joins the thread while both still
    // exist.
    std::jthread sampler([&] {
        for (; !isDone; std::this_thread::sleep_for(std::chrono::milliseconds(2))) {
            peak = std::max<std::int64_t>(peak, anonymousKib());
        }
    });
    work();
    isDone = true;
    return peak;
}

TEST_F(Patches, ALargePatchIsCheckedOnTheDiskNotInMemory) {
    constexpr int kFillerMib = 250;
    // Repacks patch 29 with 250 files of 1 MiB. Random bytes and storing without compression keep
    // the zip as large as its content. Since the zip changes, it is signed again at the end.
    shell(
        fmt::format("rm -rf large && mkdir large && cd large && unzip -q ../patch-29.zip && mkdir filler && "
                    "for n in $(seq {}); do head -c 1048576 /dev/urandom > filler/$n.bin; done && rm ../patch-29.zip "
                    "&& zip -q -0 -r ../patch-29.zip . && cd .. && rm -r large && openssl pkeyutl -sign -rawin "
                    "-inkey patch-key.pem -in patch-29.zip -out patch-29.zip.sig",
                    kFillerMib));
    // Reads the whole zip into this process to get its digest, so it has to come before the
    // baseline is measured.
    announce({"patch-29.zip"});
    // The server runs in the same process, so a zip held on its side would count towards the
    // measured peak.
    servesFromFile = true;
    Harness game(options());
    const std::int64_t before = peakAnonymousKib([] {});
    const std::int64_t peak = peakAnonymousKib([&] { game.step(); });
    EXPECT_EQ(zipFetches, 1);
    EXPECT_FALSE(game.log().contains("Download patch failed"));
    // The patch is a quarter of a gigabyte; the game holds no more than a few buffers of it at a time. The address
    // sanitizer keeps what is freed for a while, the unpacked files among it, so only a plain build can tell.
    if (!kKeepsWhatIsFreed) {
        // The limit is 64 MiB, written in KiB, against a patch of at least 250 MiB.
        EXPECT_LT(peak - before, 64 << 10) << "the patch was held in memory";
    }
    std::printf("peak of the game's own memory over the download: %lld MiB above the %lld MiB before\n",
                static_cast<long long>((peak - before) >> 10), static_cast<long long>(before >> 10));
    game.restart();
    EXPECT_EQ(game.frame().version.resVersion, 29);
}

TEST_F(Patches, AMissingSignatureIsRefused) {
    shell("rm patch-29.zip.sig");
    expectNothingChanges("404");
}

TEST_F(Patches, WithoutAKeyNoPatchIsAccepted) {
    shell("echo {} > settings.json");
    expectNothingChanges("no patchPublicKey");
}

TEST_F(Patches, AWrongDigestIsRefused) {
    // Properly signed but not announced again, so the list still holds the digest of the
    // documented patch.
    publishSigned("patch-29.zip", {manifest30});
    expectNothingChanges("wrong MD5 digest");
}

TEST_F(Patches, ACutDownloadIsRefused) {
    // Only paths ending in ".zip" are cut, so the signature still arrives whole.
    cutsZips = true;
    expectNothingChanges("partial file");
}

TEST_F(Patches, APatchLongerThanItsListAnnouncesIsRefusedAsItArrives) {
    // Copied so that the request for this signature finds a file and does not end in a 404, which
    // would be another reason for refusal.
    shell(fmt::format("cp patch-29.zip.sig {}.sig", kOverlong));
    announce({std::string(kOverlong)});
    expectNothingChanges("the answer is too large");
    // The one try stops within a few buffers of the announced size.
    EXPECT_LT(servedOverlongBytes, kOverlongBytes / 4) << "the patch was read past its size";
}

TEST_F(Patches, AHostileNameIsRefused) {
    announce({"../k7/patch-29.zip"});
    expectNothingChanges("not a plain file name");
}

TEST_F(Patches, AHostileEntryIsRefusedThoughSigned) {
    // The unpack folder is ".tmp_unzip_v2/evil.zip_tmp/", so two steps up reach the writable
    // folder, and the entry would land in the folder of the applied patch.
    publishSigned("evil.zip", {manifest30, {"../../.upd_v2/src/flist.json", manifest30.content}});
    announce({"evil.zip"});
    expectNothingChanges("is not allowed");
}

// Fails the first file operation of the apply, then the second, and so on. Each round runs once
// with that single failure and once with every later operation failing too. Whatever breaks,
// version and picture must agree: both old or both new, never a mixture.
TEST_F(Patches, WithEachFileOperationOfTheApplyFailingTheGameStartsOnAWholeCopy) {
    std::set<int> versionsSeen;
    for (const bool staysBroken : {false, true}) {
        for (int nth = 1;; ++nth) {
            Harness game(options());
            game.step();
            // The first launch after the restart does the apply.
            const auto rule = [&, count = 0](auto, auto) mutable {
                // With nth at 3, operations 1 and 2 succeed and 3 fails, while 4 fails only if the
                // disk stays broken. The launch is tested first, so operations of later launches
                // are neither counted nor failed.
                return game.launchCount() == 1 && (++count == nth || (staysBroken && count > nth));
            };
            game.restart([&rule](frame::Host& host) { host.files.faults().failWhen(rule); });

            const int version = game.frame().version.resVersion;
            versionsSeen.insert(version);
            EXPECT_EQ(version, showsPatch(game) ? 29 : kPackageVersion) << "operation " << nth;
            // The only way out of the loop: no failure struck, so nth is past the last operation
            // of the apply.
            if (!game.host().files.faults().hasStruck()) break;
        }
    }
    // Both outcomes must have occurred, or the agreement checked above would prove little.
    EXPECT_THAT(versionsSeen, testing::ElementsAre(kPackageVersion, 29));
}

}  // namespace
}  // namespace app
