#pragma once

#include <gmock/gmock.h>

#include <fmt/core.h>

#include "platform/files/write_queue.h"
#include "rig/rig.h"
#include "support/paths.h"

namespace player {

using core::kDay;
using core::kHour;
using core::ToolType;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

/// A new player's services, with the game's real levels.
class PlayerTest : public testing::Test, public rig::Rig {
protected:
    PlayerTest() { files.setSearchPaths({(support::sourceDir() / "assets").string()}); }

    UserData& me() const { return userData(); }
    void wait(core::Seconds time) { clock.advance(static_cast<double>(time)); }
    void waitUntilMidnight() { wait(kDay - clock.now() % kDay); }
    void load(std::string_view user) { me().loadData(core::JsonReader::parse(user), RecordSource::saveFile); }

    /// Starts the game again on a save file that holds `text`.
    void startFrom(std::string_view text) {
        stop();
        ASSERT_TRUE(files.writeFile(savePath(), text));
        restart();
    }

    /// The profile as the save file holds it at this moment.
    /// What the save file holds once the writes asked for so far are done.
    core::JsonReader saved() const {
        below().writes.finish();
        return core::JsonReader::parse(envelope().decrypt(files.getTextFileContent(savePath())).value_or(""))["user"];
    }

    /// The cloud download's answer for a plain record, with a sound digest.
    std::string cloudCopy(const std::string& plain) const {
        return core::Json::object({{"userData", plain}, {"md5Digest", services().gameServer.cloudDigest(plain)}})
            .dump();
    }

    /// Merges the cloud download's answer `text`, read as the download reads it.
    CloudMerge mergeCloud(const std::string& text, FormerAccount former) const {
        return services().dataManager.updateData(readCloudAnswer(text, services().gameServer.cloudSeal()), former);
    }

    /// The window of a record, counted from now, and whatever else it holds.
    std::string record(std::string_view members, core::Seconds from = -1, core::Seconds until = core::kWeek) const {
        return fmt::format(R"({{"startTime": {}, "endTime": {}, {}}})", clock.now() + from, clock.now() + until,
                           members);
    }
    std::string pack(FestivalType kind, int row) const {
        return record(fmt::format(R"("gift": {})", core::toInt(kind) * 100'000 + row));
    }

    /// A time reply that leaves the server clock equal to the device's.
    void announceTime(std::string_view members = R"("friendsize": 300)") {
        http.reply("p.php", fmt::format(R"({{"currenttime": {}, {}}})", clock.now() + 1, members));
        services().serverManager.askForTime();
        step();
    }
    void announcePacks(const std::string& records) {
        announce("activitygifttime.php", records, &ServerManager::askForGiftTime);
    }
    void announceActivities(const std::string& records) {
        announce("activityleveltime.php", records, &ServerManager::askForActivityTime);
    }
    void announceEvents(const std::string& records) {
        announce("activityeventtime.php", records, &ServerManager::askForEventTime);
    }

    /// A field of the last request to `endpoint`, as it was sent.
    std::optional<std::string> sent(std::string_view endpoint, std::string_view field) const {
        const auto requests = http.requestsTo(endpoint);
        return requests.empty() ? std::nullopt : platform::formField(requests.back(), field);
    }

    std::shared_ptr<PlayerInfo> addFriend(const std::string& id, int level = 1) {
        auto card = std::make_shared<PlayerInfo>(services().social);
        card->setGameId(id);
        card->setGameLevel(level);
        return services().social.friends.emplace_back(card);
    }

private:
    void announce(std::string_view endpoint, const std::string& records, void (ServerManager::*ask)()) {
        http.reply(endpoint, '[' + records + ']');
        (services().serverManager.*ask)();
        step();
    }
};

}  // namespace player
