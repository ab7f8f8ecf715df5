#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fstream>

#include "core/json.h"
#include "core/server_limits.h"
#include "platform/files/temporary_folder.h"
#include "server/service.h"
#include "serverrig/posts.h"
#include "serverrig/server_process.h"
#include "support/log_capture.h"

namespace server {

/// A service with the shipped settings and an empty database.
struct ServerFixture : testing::Test {
    core::Result<Settings> load(std::string_view overlay) const {
        write("settings.json", overlay);
        return Settings::load(serverrig::packageFolder(), folder.path() + "settings.json");
    }
    std::unique_ptr<Service> open(std::string_view overlay) const {
        return *Service::open(*load(overlay), database, clock, 1);
    }
    /// Keeps the database.
    void restart(std::string_view overlay = "{}") {
        service.reset();
        service = open(overlay);
    }
    void write(const std::string& name, std::string_view content) const {
        std::ofstream(folder.path() + name) << content;
    }

    Reply send(const serverrig::Post& post) const {
        return service->answer({.path = post.path, .body = post.body, .host = "farm.example"});
    }
    /// With a file's content read into the body.
    Reply get(std::string_view path) const {
        Reply reply = service->answer({Request::Method::get, path});
        if (reply.file) reply.body = reply.file->readWhole().value_or("");
        return reply;
    }
    /// The answer to a request that must succeed.
    std::string tell(const serverrig::Post& post) const {
        const Reply reply = send(post);
        EXPECT_EQ(reply.status, Status::ok) << post.path << ": " << reply.body;
        return reply.body;
    }
    core::JsonReader ask(const serverrig::Post& post) const { return core::JsonReader::parse(tell(post)); }
    core::JsonReader ask(std::string_view endpoint, const serverrig::Form& form) const {
        return ask(posts.form(endpoint, form));
    }

    /// Each is named after its id.
    void addPlayers(const serverrig::Ids& ids) const {
        for (const std::string& id : ids) tell(posts.profile(id, id, 1));
    }
    /// The largest score record that a game sends: the longest score on every level that it scores.
    static core::Json largestScoreRecord() {
        auto record = core::Json::object({{"curLevel", core::kLastScoredLevel}});
        for (int level = 1; level <= core::kLastScoredLevel; ++level) record.add(std::to_string(level), INT32_MAX);
        return record;
    }
    /// As many players as `loadscore.php` answers for, each with the largest record; their ids.
    serverrig::Ids addLargestScores() const {
        const std::string record = largestScoreRecord().dump();
        serverrig::Ids everybody;
        for (int player = 0; player < core::kMostFriends + 1; ++player) {
            everybody.push_back(fmt::format("player{}", player));
            tell(posts.scores(everybody.back(), record));
        }
        return everybody;
    }

    /// One member of each item of a list, as text.
    static std::vector<std::string> column(const core::JsonReader& list, std::string_view key) {
        EXPECT_TRUE(list.isList());
        std::vector<std::string> values;
        for (const auto& item : list.items(list.size())) values.push_back(item[key].textOr());
        return values;
    }

    support::LogCapture log;
    platform::TemporaryFolder folder;
    const std::string database = folder.path() + "server.db";
    core::ManualClock clock;
    std::unique_ptr<Service> service = open("{}");
    const serverrig::Posts posts{service->settings()};
};

}  // namespace server
