// Crash reports in, patches out.

#include "core/server_limits.h"
#include "server/endpoints/call.h"
#include "server/endpoints/endpoints.h"

namespace server {
namespace {

using core::Json;

constexpr int kReportsKept = 1000;
constexpr std::size_t kLongestLabel = 64;
/// Of a longer report the beginning is kept.
constexpr std::size_t kLongestReport = 16 << 10;

}  // namespace

std::string saveCrashReport(Call& call) {
    const std::string& channel = call.fields.text("channel", kLongestLabel);
    const std::string& version = call.fields.text("version", kLongestLabel);
    const std::string error = call.fields.text("error").substr(0, kLongestReport);
    Database& db = call.db();
    db.change("INSERT INTO crash_reports (time, channel, version, error) VALUES (?, ?, ?, ?)", call.now, channel,
              version, error);
    db.change("DELETE FROM crash_reports WHERE id <= last_insert_rowid() - ?", kReportsKept);
    return kDone;
}

// Patches carry no code, so the game's own core and native versions are the newest there are for it. A longer chain
// goes in parts: the game asks again from the version that the last patch of a part brings.
std::string listPatches(Call& call) {
    std::int64_t version = call.fields.integer("resversion");
    auto resources = Json::list();
    int listed = 0;
    for (const auto& [patchVersion, zip] : call.settings.patches) {
        if (patchVersion <= version) continue;
        if (listed++ == core::kMostPatches) break;
        version = patchVersion;
        resources.push(Json::object({{"file", zip.path.filename().string()}, {"md5", zip.md5}, {"size", zip.size}}));
    }
    const auto current = Json::object({{"coreversion", call.fields.integer("coreversion")},
                                       {"cppversion", call.fields.integer("cppversion")},
                                       {"resversion", version}});
    return Json::object({{"current", current}, {"resources", resources}, {"updateurl", ""}}).dump();
}

}  // namespace server
