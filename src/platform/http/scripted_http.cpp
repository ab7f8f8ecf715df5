/*
 * Answers requests from a table of scripts in place of a server. start() records a request and
 * queues it, and only when the pump drains the queue is it held, answered by a script, passed to
 * the fallback or failed. Scripts, holds and the network flag therefore count as they stand at the
 * pump, not when the request was made. A released request goes through the same queue and is
 * judged afresh.
 */
#include "platform/http/scripted_http.h"

#include "core/text.h"
#include "platform/files/path.h"

namespace platform {
namespace {

/// As a real transfer would, an answer that grows too large fails.
std::optional<HttpReply> withinLimit(const HttpRequest& request, std::optional<HttpReply> reply) {
    // An answer of exactly the limit passes: with maxBytes 10, 10 bytes are kept and 11 become a
    // failure.
    if (!reply || !request.maxBytes || reply->response.size() <= *request.maxBytes) return reply;
    return HttpReply::failure(http_error::badContent, "the answer is too large");
}

}  // namespace

void ScriptedHttp::reply(std::string_view endpoint, std::string response) {
    respond(endpoint, [reply = HttpReply::success(std::move(response))](const HttpRequest&) { return reply; });
}

void ScriptedHttp::fail(std::string_view endpoint, int errorCode) {
    respond(endpoint, [errorCode](const HttpRequest&) { return HttpReply::failure(errorCode, "scripted failure"); });
}

void ScriptedHttp::respond(std::string_view endpoint, Responder responder) {
    // The last script set for an endpoint wins; reply() and fail() come through here too, so they
    // replace one another.
    _responders.insert_or_assign(std::string(endpoint), std::move(responder));
}

void ScriptedHttp::forget(std::string_view endpoint) {
    _responders.erase(std::string(endpoint));
}

void ScriptedHttp::hold(std::string_view endpoint) {
    // Holding an endpoint twice keeps the requests that already wait there.
    _held.try_emplace(std::string(endpoint));
}

void ScriptedHttp::release(std::string_view endpoint) {
    // The hold is taken out before its requests are queued again, or answer() would hold them once
    // more. If "*" is held too, they move on to wait there.
    const auto waiting = _held.extract(std::string(endpoint));
    if (!waiting) return;
    for (Exchange& exchange : waiting.mapped()) answerLater(std::move(exchange));
}

std::vector<HttpRequest> ScriptedHttp::requestsTo(std::string_view endpoint) const {
    std::vector<HttpRequest> found;
    for (const HttpRequest& request : _requests) {
        // The name is compared as it stands, so "*" is no wildcard here.
        if (getFileNameFromPath(request.url) == endpoint) found.push_back(request);
    }
    return found;
}

void ScriptedHttp::start(HttpRequest request, ReplyHandler onReply) {
    // The record is copied before the request is moved away below, and leaves out its maxBytes.
    _requests.push_back({request.method, request.url, request.post, request.headers});
    answerLater({std::move(request), std::move(onReply)});
}

void ScriptedHttp::runAside(Work work, ReplyHandler onDone) {
    if (_fallback) return _fallback->runAside(std::move(work), std::move(onDone));
    if (_worksAside) return HttpManager::runAside(std::move(work), std::move(onDone));
    onDone(work());
}

void ScriptedHttp::answerLater(Exchange exchange) {
    _replies.post([this, exchange = std::move(exchange)] { answer(exchange); });
}

void ScriptedHttp::answer(const Exchange& exchange) {
    auto held = _held.find(getFileNameFromPath(exchange.request.url));
    if (held == _held.end()) held = _held.find(kAnyEndpoint);
    if (held != _held.end()) return held->second.push_back(exchange);
    std::optional<HttpReply> scripted = scriptedReply(exchange.request);
    // A responder that gives nothing also leads here, but being offline does not, since that
    // yields a reply.
    if (!scripted && _fallback) return _fallback->send(exchange.request, exchange.onReply);
    exchange.onReply(handOverBody(
        exchange.request, std::move(scripted).value_or(HttpReply::failure(http_error::transferFailed, "no server"))));
}

std::optional<HttpReply> ScriptedHttp::scriptedReply(const HttpRequest& request) const {
    if (!_isNetworkAvailable) return HttpReply::offline();
    auto found = _responders.find(getFileNameFromPath(request.url));
    if (found == _responders.end()) found = _responders.find(kAnyEndpoint);
    return found == _responders.end() ? std::nullopt : withinLimit(request, found->second(request));
}

void ScriptedHttp::pumpTransfers() {
    // Draining comes first, so that requests handed to the fallback reach it before its own pump.
    _replies.drain();
    if (_fallback) _fallback->pump();
}

bool ScriptedHttp::transfersAreIdle() const {
    return _replies.isEmpty() && (!_fallback || _fallback->isIdle());
}

std::optional<std::string> formField(const HttpRequest& request, std::string_view name) {
    // The '=' belongs to the prefix, so "id" does not match "idx=5". The first match wins, and
    // "id=" gives an empty text rather than nothing.
    const std::string prefix = std::string(name) + '=';
    for (const std::string_view pair : core::split(request.post, '&')) {
        if (pair.starts_with(prefix)) return std::string(pair.substr(prefix.size()));
    }
    return std::nullopt;
}

}  // namespace platform
