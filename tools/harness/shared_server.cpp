/*
 * Runs the game server inside the test process, on a temporary folder and a manual clock. A game's
 * request goes through its Line to answer(), which calls the service directly, and the reply waits
 * in the line's queue until the game pumps its transfers. The helpers that act for players without
 * a game post to the same service, so both kinds of request work on one database. Settings,
 * database files and clock have to be in place before start(), which opens the service from them.
 */
#include "harness/shared_server.h"

#include <fmt/core.h>

#include <fstream>
#include <iterator>

#include "core/json.h"
#include "core/numbers.h"
#include "harness/failure.h"
#include "platform/callback_queue.h"
#include "platform/environment.h"
#include "player/live/game_server.h"
#include "server/listener.h"
#include "server/protocol/signature.h"
#include "server/service.h"

namespace harness {
namespace {

constexpr const char* kSettingsFile = "settings.json";
constexpr const char* kDatabaseFile = "server.db";
// The same at every start, so that a repeated run gets the same random choices.
constexpr std::uint64_t kSeed = 1;

template <class T>
T valueOf(core::Result<T> result) {
    // Turns an error result into an exception, so that callers can use the value at once.
    if (!result) throw Failure(result.error().message);
    return *std::move(result);
}

// Several entries may share a kind, so the earliest start wins: with starts at 500 and 300 the
// result is 300. It throws when no entry has the kind.
template <class Entry>
core::Seconds nextStart(const std::vector<Entry>& entries, int kind, core::Seconds now) {
    std::optional<core::Seconds> first;
    for (const Entry& entry : entries) {
        const core::Seconds start = entry.schedule.nextAfter(now).start;
        if (static_cast<int>(entry.kind) == kind && (!first || start < *first)) first = start;
    }
    if (!first) throw Failure(fmt::format("the calendar has nothing of kind {}", kind));
    return *first;
}

}  // namespace

class SharedServer::Line final : public platform::HttpManager {
public:
    explicit Line(SharedServer& server) : _server(server) {}

    void start(platform::HttpRequest request, ReplyHandler onReply) override {
        // The service handles the request here, during the call, and only the reply is queued. The
        // handler therefore runs later, from pumpTransfers, and not inside the game's own call to
        // start.
        _replies.post([reply = platform::handOverBody(request, _server.answer(request)), onReply = std::move(onReply)] {
            onReply(reply);
        });
    }
    /// At once, as if the work took no time, so that games on virtual time hear of it in the same frame.
    void runAside(Work work, ReplyHandler onDone) override { onDone(work()); }
    bool isNetworkAvailable() const override { return true; }

private:
    void pumpTransfers() override { _replies.drain(); }
    // A reply that is queued but not yet delivered still counts as a transfer under way.
    bool transfersAreIdle() const override { return _replies.isEmpty(); }

    SharedServer& _server;
    platform::CallbackQueue _replies;
};

SharedServer::SharedServer(std::string_view settings) {
    // The temporary stream closes at the end of this statement, so the settings are fully written
    // before start() loads them.
    std::ofstream(_folder.path() + kSettingsFile) << settings;
    start();
}

SharedServer::SharedServer(const Snapshot& from, std::string_view settings) {
    std::ofstream(_folder.path() + kSettingsFile) << settings;
    // The database files have to lie in the folder before start() opens them; binary mode keeps
    // their bytes unchanged.
    for (const auto& [name, bytes] : from.files) std::ofstream(_folder.path() + name, std::ios::binary) << bytes;
    _clock.setNow(from.now);
    start();
}

// Defined here, where Service and Listener are complete types. Members go in reverse order: the
// listener before the service it uses, and the service before its clock and folder.
SharedServer::~SharedServer() = default;

SharedServer::Snapshot SharedServer::snapshot() const {
    Snapshot taken{.now = _clock.now()};
    // The index beside them is made afresh from these two.
    for (const std::string& name : {std::string(kDatabaseFile), std::string(kDatabaseFile) + "-wal"}) {
        std::ifstream file(_folder.path() + name, std::ios::binary);
        // A file that doesn't exist is left out, so a snapshot may hold fewer than two files.
        if (file) taken.files.emplace_back(name, std::string(std::istreambuf_iterator<char>(file), {}));
    }
    return taken;
}

void SharedServer::skipTo(player::ActivityType activity) {
    const auto& activities = _service->settings().calendar.activities;
    // A window that starts at 10:00 puts the clock at 10:01, inside it and clear of its edge. The
    // service must be running, as the calendar comes from its settings.
    _clock.advanceTo(nextStart(activities, core::toInt(activity), _clock.now()) + core::kMinute);
}

void SharedServer::skipTo(player::FestivalType pack) {
    _clock.advanceTo(nextStart(_service->settings().calendar.packs, core::toInt(pack), _clock.now()) + core::kMinute);
}

void SharedServer::skipPast(player::ActivityType activity) {
    for (const server::Activity& entry : _service->settings().calendar.activities) {
        // Closed entries are passed over. The first open one of this kind decides: if its window
        // ends at 18:00, the clock goes to 19:00.
        const auto window = entry.schedule.openAt(_clock.now());
        if (window && core::toInt(entry.kind) == core::toInt(activity))
            return _clock.advanceTo(window->end + core::kHour);
    }
    throw Failure("that activity is not open");
}

void SharedServer::stop() {
    // The listener was started on the service, so it has to go first.
    _listener.reset();
    _service.reset();
}

void SharedServer::start() {
    // The old service must have let go of the database before a new one opens the same file;
    // assigning over it would destroy it only afterwards. This also makes start() a restart, after
    // which listen() has to be called again.
    stop();
    auto settings = valueOf(server::Settings::load(platform::packageFolder(), _folder.path() + kSettingsFile));
    _service = valueOf(server::Service::open(std::move(settings), _folder.path() + kDatabaseFile, _clock, kSeed));
}

std::string SharedServer::listen() {
    // Further calls give the address of the listener that already runs.
    if (!_listener) _listener = valueOf(server::Listener::start(*_service));
    return _listener->url();
}

std::string SharedServer::post(std::string_view endpoint, const Form& form) {
    std::string body = "game=" + _service->settings().game;
    // Values are URL-encoded and names go in as they are: userid ann and level 12 add
    // "&userid=ann&level=12" after the game field.
    for (const auto& [name, value] : form) body += "&" + name + "=" + player::convertCommonStringToUrlString(value);
    const auto reply = _service->answer({.path = fmt::format("/commonserver/service/{}", endpoint), .body = body});
    if (reply.status != server::Status::ok) throw Failure(fmt::format("{}: {}", endpoint, reply.body));
    return reply.body;
}

std::string SharedServer::sign(std::string_view id, std::string_view data) const {
    return server::sign(_service->settings(), id, data);
}

// Gives two stars for each level before the current one: level 5 comes with 8 stars, level 1 with
// none.
void SharedServer::addPlayer(const std::string& userid, const std::string& name, int level, int icon) {
    post("saveprofile.php", {{"userid", userid},
                             {"name", name},
                             {"level", std::to_string(level)},
                             {"icon", std::to_string(icon)},
                             {"star", std::to_string(2 * (level - 1))}});
}

void SharedServer::makeFriends(const std::string& userid, const std::string& otherUserid) {
    post("p.php", {{"userid", otherUserid}});  // Its own game may not have called yet.
    // The application has to be stored before the other player can agree to it. Both calls take
    // the ids as a JSON list, here with a single entry.
    post("applyfriend.php", {{"userid", userid}, {"fuids", core::Json::list({otherUserid}).dump()}});
    post("agreefriend3.php", {{"userid", otherUserid}, {"fuids", core::Json::list({userid}).dump()}});
}

std::unique_ptr<platform::HttpManager> SharedServer::connect() {
    return std::make_unique<Line>(*this);
}

platform::HttpReply SharedServer::answer(const platform::HttpRequest& request) {
    using platform::HttpReply;
    // A stopped server looks like a failed transfer, not like an answer with an error status.
    if (!_service) return HttpReply::failure(platform::http_error::transferFailed, "the server is stopped");
    // Splits the URL after its double slash: "game/p.php" gives the host "game" and the path
    // "/p.php", which keeps its slash and any query.
    const std::string_view address = std::string_view(request.url).substr(request.url.find("//") + 2);
    const std::string_view host = address.substr(0, address.find('/'));
    const bool isPost = request.method == platform::HttpRequest::Method::post;
    const auto method = isPost ? server::Request::Method::post : server::Request::Method::get;
    auto [status, body, file] = _service->answer({method, address.substr(host.size()), request.post, host});
    // The reply is built from the body alone, so an answer that comes as a file is read into it
    // whole.
    if (file) body = file->readWhole().value_or("");
    // Any other status becomes a failure that carries the status number as its code and the body
    // as its message.
    return status == server::Status::ok ? HttpReply::success(std::move(body))
                                        : HttpReply::failure(core::toInt(status), body);
}

}  // namespace harness
