#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/callback_queue.h"
#include "platform/http/http_manager.h"

namespace platform {

/// HTTP for tests and tools: records each request and answers it at the next pump(), by the script of that time. An
/// endpoint is the last part of a URL, such as "p.php". Requests to other endpoints go to `fallback`, or fail when
/// there is none.
class ScriptedHttp final : public HttpManager {
public:
    /// Gives the answer, or nothing to treat the request like one that has no script.
    using Responder = std::function<std::optional<HttpReply>(const HttpRequest& request)>;

    /// Stands for every endpoint without a script of its own.
    static constexpr std::string_view kAnyEndpoint = "*";

    /// Without `worksAside`, work aside runs at once unless there is a fallback; with it, on the worker threads, as
    /// in the game, for a measure of the frames that it leaves.
    explicit ScriptedHttp(std::unique_ptr<HttpManager> fallback = nullptr, bool worksAside = false)
        : _fallback(std::move(fallback)), _worksAside(worksAside) {}

    void reply(std::string_view endpoint, std::string response);
    void fail(std::string_view endpoint, int errorCode = http_error::transferFailed);
    void respond(std::string_view endpoint, Responder responder);
    /// Takes the endpoint's script away.
    void forget(std::string_view endpoint);

    /// Keeps requests to `endpoint` waiting until release().
    void hold(std::string_view endpoint);
    void release(std::string_view endpoint);
    /// Without a network every request fails.
    void setNetworkAvailable(bool available) { _isNetworkAvailable = available; }

    const std::vector<HttpRequest>& requests() const { return _requests; }
    std::vector<HttpRequest> requestsTo(std::string_view endpoint) const;
    void clearRequests() { _requests.clear(); }

    /// As the fallback does; without one, at once, as if the work took no time, unless the work goes aside.
    void runAside(Work work, ReplyHandler onDone) override;
    bool isNetworkAvailable() const override { return _isNetworkAvailable; }

private:
    struct Exchange {
        HttpRequest request;
        ReplyHandler onReply;
    };

    void start(HttpRequest request, ReplyHandler onReply) override;
    void pumpTransfers() override;
    /// Held requests do not count.
    bool transfersAreIdle() const override;
    void answerLater(Exchange exchange);
    void answer(const Exchange& exchange);
    std::optional<HttpReply> scriptedReply(const HttpRequest& request) const;

    std::unique_ptr<HttpManager> _fallback;
    std::map<std::string, Responder, std::less<>> _responders;
    std::map<std::string, std::vector<Exchange>, std::less<>> _held;
    std::vector<HttpRequest> _requests;
    CallbackQueue _replies;
    bool _isNetworkAvailable = true;
    bool _worksAside;
};

/// The value of a field of a form post, as it was sent.
std::optional<std::string> formField(const HttpRequest& request, std::string_view name);

}  // namespace platform
