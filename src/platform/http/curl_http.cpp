#include "platform/http/curl_http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <utility>

#include "platform/callback_queue.h"
#include "platform/http/url.h"

namespace platform {
namespace {

constexpr long kMaxRedirects = 5;
constexpr long kReceiveBufferBytes = 256 << 10;
constexpr const char* kProtocols = "http,https";
/// What all the heads before an answer may hold, those of redirects and of interim answers included: far more than a
/// sound server sends, so that only a flood of heads is refused.
constexpr std::size_t kMostHeadBytes = 256 << 10;
/// How long the transfers' thread sleeps when nothing happens, unless a new request or a stop wakes it.
constexpr int kIdleWaitMs = 1000;
/// How often a transfer tells how far it has come.
constexpr auto kProgressEvery = std::chrono::milliseconds(50);

bool isSameText(std::string_view text, std::string_view lowerCase) {
    return std::ranges::equal(text, lowerCase, [](char letter, char lower) {
        return std::tolower(static_cast<unsigned char>(letter)) == lower;
    });
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const std::size_t start = text.find_first_not_of(kSpace);
    return start == text.npos ? std::string_view() : text.substr(start, text.find_last_not_of(kSpace) + 1 - start);
}

/// Whether a header line names only codings from `allowed`. The game asks for no content coding, and takes no
/// transfer coding but chunked, so that nothing it did not ask for is decoded before its bound applies.
bool hasOnlyCodings(std::string_view line, std::string_view name, std::string_view allowed) {
    if (line.size() <= name.size() || !isSameText(line.substr(0, name.size()), name) || line[name.size()] != ':') {
        return true;
    }
    std::string_view codings = line.substr(name.size() + 1);
    while (!codings.empty()) {
        const std::size_t comma = codings.find(',');
        const std::string_view coding = trimmed(codings.substr(0, comma));
        if (!coding.empty() && !isSameText(coding, allowed)) return false;
        codings = comma == codings.npos ? std::string_view() : codings.substr(comma + 1);
    }
    return true;
}

bool isLoopback(std::string_view url) {
    const std::size_t scheme = url.find("://");
    const std::string_view host = scheme == url.npos ? std::string_view() : url.substr(scheme + 3);
    return host.starts_with("127.0.0.1:") || host.starts_with("localhost:");
}

/// How long a transfer may take in all: a post has its limit; a download as long again, and the time that its bound
/// takes at the slowest rate that the game plays with.
long deadlineOf(const HttpRequest& request, std::size_t maxBytes, const HttpLimits& limits) {
    if (request.method == HttpRequest::Method::post) return static_cast<long>(limits.postTimeout);
    const std::size_t rate = std::max<std::size_t>(limits.slowestBytesPerSecond, 1);
    return static_cast<long>(limits.postTimeout +
                             static_cast<core::Milliseconds>(maxBytes / rate * 1000 + maxBytes % rate * 1000 / rate));
}

/// One request on its way, on the transfers' thread. It must not move, since libcurl points into it.
class Transfer {
public:
    Transfer(HttpRequest request, HttpManager::ReplyHandler onReply, const HttpLimits& limits)
        : _request(std::move(request)), _onReply(std::move(onReply)) {
        _maxBytes = std::min(limits.maxDownloadBytes, _request.maxBytes.value_or(limits.maxDownloadBytes));
        configure(limits);
        if (_request.method == HttpRequest::Method::post) configurePost();
        for (const std::string& line : _request.headers) addHeader(line.c_str());
        set(CURLOPT_HTTPHEADER, _headers.get());
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* handle() const { return _handle.get(); }

    /// Posts what came since the last report, now and then.
    void reportProgress(CallbackQueue& outbox) {
        const auto now = std::chrono::steady_clock::now();
        if (now - _reportedAt < kProgressEvery) return;
        _reportedAt = now;
        postProgress(outbox);
    }

    void reportEnd(CURLcode result, CallbackQueue& outbox) {
        postProgress(outbox);
        outbox.post(
            [onReply = std::move(_onReply), reply = takeReply(result)]() mutable { onReply(std::move(reply)); });
    }

private:
    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(handle(), option, value);
    }

    void configure(const HttpLimits& limits) {
        set(CURLOPT_URL, _request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMaxRedirects);
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTimeout));
        set(CURLOPT_TIMEOUT_MS, deadlineOf(_request, _maxBytes, limits));
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits.stallTimeout));
        set(CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_HEADERFUNCTION, &Transfer::readHeader);
        set(CURLOPT_HEADERDATA, this);
        set(CURLOPT_HTTP_CONTENT_DECODING, 0L);
        if (isLoopback(_request.url)) set(CURLOPT_NOPROXY, "*");
    }

    void configurePost() {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.post.size()));
        set(CURLOPT_POSTFIELDS, _request.post.data());
        addHeader("Expect:");  // Saves a round trip before a large body.
    }

    void addHeader(const char* line) { _headers.reset(curl_slist_append(_headers.release(), line)); }

    void postProgress(CallbackQueue& outbox) {
        if (!_request.onProgress || std::exchange(_reportedBytes, _received) == _received) return;
        outbox.post([onProgress = _request.onProgress, received = _received] { onProgress(received); });
    }

    static std::size_t readHeader(char* data, std::size_t, std::size_t count, void* context) {
        Transfer& self = *static_cast<Transfer*>(context);
        const std::string_view line(data, count);
        self._headBytes += count;
        if (self._headBytes > kMostHeadBytes) {
            self._refusal = "the heads before the answer are too long";
            return 0;
        }
        if (hasOnlyCodings(line, "transfer-encoding", "chunked") &&
            hasOnlyCodings(line, "content-encoding", "identity"))
            return count;
        self._refusal = fmt::format("the answer comes in a coding that the game did not ask for: {}", trimmed(line));
        return 0;
    }

    static std::size_t receive(char* data, std::size_t, std::size_t count, void* context) {
        Transfer& self = *static_cast<Transfer*>(context);
        if (static_cast<std::size_t>(self._received) + count > self._maxBytes) return 0;
        const std::string_view piece(data, count);
        if (self._request.onBody) {
            if (!self._request.onBody(piece)) {
                self._isUnsaved = true;
                return 0;
            }
        } else {
            if (self._body.empty()) self.reserveForLength();
            self._body.append(piece);
        }
        self._received += static_cast<std::int64_t>(count);
        return count;
    }

    /// Saves copying a long body as it grows. The length that the server promises may be a lie, and is taken only up
    /// to the limit.
    void reserveForLength() {
        curl_off_t length = 0;
        curl_easy_getinfo(handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        if (length > 0) _body.reserve(std::min(static_cast<std::size_t>(length), _maxBytes));
    }

    HttpReply takeReply(CURLcode result) {
        if (_refusal) return HttpReply::failure(http_error::badContent, std::move(*_refusal));
        if (_isUnsaved) return HttpReply::failure(http_error::notSaved, "the answer could not be saved");
        if (result == CURLE_WRITE_ERROR) return HttpReply::failure(http_error::badContent, "the answer is too large");
        if (result != CURLE_OK) return HttpReply::failure(http_error::transferFailed, curl_easy_strerror(result));
        long status = 0;
        curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
        if (status / 100 == 2) return HttpReply::success(std::move(_body));
        const int code = status > 0 ? static_cast<int>(status) : http_error::transferFailed;
        return HttpReply::failure(code, fmt::format("HTTP status {}", status));
    }

    HttpRequest _request;
    HttpManager::ReplyHandler _onReply;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _handle{curl_easy_init(), curl_easy_cleanup};
    std::string _body;
    std::size_t _maxBytes = 0;
    std::int64_t _received = 0;
    std::int64_t _reportedBytes = 0;
    std::chrono::steady_clock::time_point _reportedAt;
    std::size_t _headBytes = 0;
    std::optional<std::string> _refusal;
    bool _isUnsaved = false;
};

/// The transfers move on a thread of their own, so that no frame waits for a server or reads what it sends: heads and
/// bodies alike are taken there, and the frame gets only the answers, from pump().
class CurlHttp final : public HttpManager {
public:
    explicit CurlHttp(HttpLimits limits) : _limits(limits) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi = curl_multi_init();
        _thread = std::jthread([this] { run(); });
    }
    ~CurlHttp() override {
        {
            const std::scoped_lock lock(_mutex);
            _isStopping = true;
        }
        curl_multi_wakeup(_multi);
        _thread = {};
        for (const auto& [handle, transfer] : _transfers) curl_multi_remove_handle(_multi, handle);
        _transfers.clear();
        curl_multi_cleanup(_multi);
        curl_global_cleanup();
    }
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    void start(HttpRequest request, ReplyHandler onReply) override {
        ++_unanswered;
        auto answered = [this, onReply = std::move(onReply)](HttpReply reply) {
            --_unanswered;
            onReply(std::move(reply));
        };
        if (!isWebUrl(request.url)) {
            const std::string message = curl_easy_strerror(CURLE_UNSUPPORTED_PROTOCOL);
            return _callbacks.post([answered = std::move(answered), message] {
                answered(HttpReply::failure(http_error::transferFailed, message));
            });
        }
        {
            const std::scoped_lock lock(_mutex);
            _inbox.push_back({std::move(request), std::move(answered)});
        }
        curl_multi_wakeup(_multi);
    }

    bool isNetworkAvailable() const override { return true; }

private:
    struct Pending {
        HttpRequest request;
        ReplyHandler onReply;
    };

    void pumpTransfers() override {
        {
            const std::scoped_lock lock(_mutex);
            _outbox.moveInto(_callbacks);
        }
        _callbacks.drain();
    }
    bool transfersAreIdle() const override { return _unanswered == 0 && _callbacks.isEmpty(); }

    /// The transfers' thread: takes the new requests, moves every transfer on, and hands over those that ended.
    void run() {
        for (;;) {
            std::deque<Pending> arrived;
            {
                const std::scoped_lock lock(_mutex);
                if (_isStopping) return;
                arrived.swap(_inbox);
            }
            for (Pending& pending : arrived) add(std::move(pending));
            if (!_transfers.empty()) advanceTransfers();
            curl_multi_poll(_multi, nullptr, 0, kIdleWaitMs, nullptr);
        }
    }

    void add(Pending pending) {
        auto transfer = std::make_unique<Transfer>(std::move(pending.request), std::move(pending.onReply), _limits);
        CURL* handle = transfer->handle();
        if (curl_multi_add_handle(_multi, handle) != CURLM_OK)
            return hand([&](CallbackQueue& outbox) { transfer->reportEnd(CURLE_FAILED_INIT, outbox); });
        _transfers.emplace(handle, std::move(transfer));
    }

    void advanceTransfers() {
        int count = 0;
        curl_multi_perform(_multi, &count);
        hand([this](CallbackQueue& outbox) {
            for (const auto& [handle, transfer] : _transfers) transfer->reportProgress(outbox);
        });
        while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
            if (message->msg != CURLMSG_DONE) continue;
            const auto ended = _transfers.extract(message->easy_handle);
            const CURLcode result = message->data.result;
            curl_multi_remove_handle(_multi, ended.key());
            hand([&](CallbackQueue& outbox) { ended.mapped()->reportEnd(result, outbox); });
        }
    }

    /// Lets `post` add to what the next pump hands to the frame.
    template <class Post>
    void hand(const Post& post) {
        const std::scoped_lock lock(_mutex);
        post(_outbox);
    }

    HttpLimits _limits;
    CURLM* _multi = nullptr;
    /// The transfers' thread's own.
    std::map<CURL*, std::unique_ptr<Transfer>> _transfers;
    /// The main thread's own: what it has been handed, and how many requests wait for an answer.
    CallbackQueue _callbacks;
    int _unanswered = 0;
    /// Between the two threads.
    std::mutex _mutex;
    std::deque<Pending> _inbox;
    CallbackQueue _outbox;
    bool _isStopping = false;
    std::jthread _thread;
};

}  // namespace

std::unique_ptr<HttpManager> makeCurlHttp(HttpLimits limits) {
    return std::make_unique<CurlHttp>(limits);
}

}  // namespace platform
