/*
 * Answers a request either with a file that the settings lead to or through the endpoint that its
 * path selects. open() prepares the database and builds the service over it. answer() then sends a
 * GET to download() and a POST to answerPost(), which runs call() and turns a refusal or a
 * database error into a reply. call() parses the fields, lets the endpoint answer and commits
 * last, so a throw on the way leaves nothing committed.
 */
#include "server/service.h"

#include "core/log.h"
#include "core/server_limits.h"
#include "server/endpoints/call.h"
#include "server/endpoints/routes.h"
#include "server/storage/schema.h"

namespace server {

core::Result<std::unique_ptr<Service>> Service::open(Settings settings, const std::string& databasePath,
                                                     const core::Clock& clock, std::uint64_t seed, Sharing sharing) {
    try {
        auto database = std::make_unique<Database>(databasePath, std::move(sharing));
        // The schema is brought up to date before a Service exists; the constructor takes the
        // database as it is and does not do this.
        upgradeSchema(*database);
        return std::make_unique<Service>(std::move(settings), std::move(database), clock, seed);
    } catch (const DatabaseError& error) {
        return core::Error{fmt::format("cannot use the database {}: {}", databasePath, error.what())};
    }
}

Service::Service(Settings settings, std::unique_ptr<Database> database, const core::Clock& clock, std::uint64_t seed)
    : _settings(std::move(settings)), _database(std::move(database)), _clock(clock), _random(seed) {}

Service::~Service() = default;

bool Service::giveBackRoom() {
    try {
        switch (_database->giveBackRoom()) {
            case Database::GivenBack::nothing: return false;
            case Database::GivenBack::log: core::log("server: the database gave back its log's room"); return true;
            case Database::GivenBack::everything:
                core::log("server: the database is given up for this run and its files removed, to leave the room");
                return true;
        }
    } catch (const DatabaseError& error) {
        core::log("server: the database could not give back its log's room: {}", error.what());
    }
    // Reached after a DatabaseError, since each case above returns: a failed try counts as nothing
    // given back.
    return false;
}

Reply Service::answer(const Request& request) {
    if (request.method == Request::Method::get) return download(request.path);
    const Route* route = findRoute(request.path);
    return route ? answerPost(*route, request) : Reply{Status::notFound, "no such endpoint"};
}

Reply Service::answerPost(const Route& route, const Request& request) {
    try {
        // call() has committed by the time it returns, so ok is not sent for work that failed to
        // be stored.
        return {Status::ok, call(route, request)};
    } catch (const Refusal& refusal) {
        // The listener counts what its budgets refuse, in a line a minute.
        if (refusal.status != Status::busy) core::log("server: {} refused: {}", route.name, refusal.what());
        return {refusal.status, refusal.what()};
    } catch (const DatabaseError& error) {
        core::log("server: {} failed: {}", route.name, error.what());
        // The client learns only that the database failed; the details stay in the log.
        return {Status::failed, "the database failed"};
    }
}

std::string Service::call(const Route& route, const Request& request) {
    if (request.body.size() > kLargestBody) throw Refusal(Status::tooLarge, "the request is too large");
    // Answers name it in the addresses of pictures.
    if (request.host.size() > core::kLongestServedText) throw Refusal(Status::badRequest, "the host is too long");
    // The route, not the request, decides how the body is parsed.
    Fields fields = route.body == Route::Body::json ? Fields::fromJson(core::JsonReader::parse(request.body))
                                                    : Fields::fromForm(request.body);
    // Has to be checked before the next line moves the fields into the Call.
    if (fields.text("game") != _settings.game) Fields::refuse("game", "names another game");
    Call call(std::move(fields), request.host, _settings, _clock.now(), *_database, _random, request.client);
    call.hasRoom = request.hasRoom;
    std::string answer = route.answer(call);
    // Comes after the endpoint's work and before the commit, so that a refusal here still leaves
    // the request uncommitted.
    call.requireRoom();
    call.commit();
    return answer;
}

Reply Service::download(std::string_view path) const {
    const auto found = findDownload(_settings, path);
    // An unknown path and a known file that cannot be opened end in the same reply.
    auto file = found ? SentFile::open(*found) : nullptr;
    return file ? Reply{Status::ok, {}, std::move(file)} : Reply{Status::notFound, "no such file"};
}

}  // namespace server
