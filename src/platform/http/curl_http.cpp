#include "platform/http/curl_http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/callback_queue.h"
#include "platform/http/url.h"

namespace platform {
namespace {

constexpr long kMaxRedirects = 5;
constexpr long kReceiveBufferBytes = 256 << 10;
constexpr const char* kProtocols = "http,https";
/// What all transfers together take in a frame: far more than a phone's network brings, but on loopback long answers
/// come over several frames, so that none of them copies much.
constexpr std::size_t kBytesPerPump = 4 << 20;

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

/// One request on its way. It must not move, since libcurl points into it.
class Transfer {
public:
    /// `takenThisPump` counts what all transfers have taken in this frame.
    Transfer(HttpRequest request, HttpManager::ReplyHandler onReply, const HttpLimits& limits,
             std::size_t& takenThisPump)
        : _request(std::move(request)), _onReply(std::move(onReply)), _takenThisPump(takenThisPump) {
        configure(limits);
        if (_request.method == HttpRequest::Method::post) configurePost(limits);
        if (_request.maxBytes) _maxBytes = std::min(_maxBytes, *_request.maxBytes);
        for (const std::string& line : _request.headers) addHeader(line.c_str());
        set(CURLOPT_HTTPHEADER, _headers.get());
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* handle() const { return _handle.get(); }

    /// Takes the transfer up again if the last frame's bytes had run out for it.
    void resume() {
        if (std::exchange(_isPaused, false)) curl_easy_pause(handle(), CURLPAUSE_CONT);
    }

    void reportProgress(CallbackQueue& callbacks) {
        const std::int64_t received = std::ssize(_body);
        if (!_request.onProgress || std::exchange(_reportedBytes, received) == received) return;
        callbacks.post([onProgress = _request.onProgress, received] { onProgress(received); });
    }

    void reportEnd(CURLcode result, CallbackQueue& callbacks) {
        callbacks.post(
            [onReply = std::move(_onReply), reply = takeReply(result)]() mutable { onReply(std::move(reply)); });
    }

private:
    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(handle(), option, value);
    }

    void configure(const HttpLimits& limits) {
        _maxBytes = limits.maxDownloadBytes;
        set(CURLOPT_URL, _request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMaxRedirects);
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTimeout));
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

    void configurePost(const HttpLimits& limits) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.post.size()));
        set(CURLOPT_POSTFIELDS, _request.post.data());
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.postTimeout));
        addHeader("Expect:");  // Saves a round trip before a large body.
    }

    void addHeader(const char* line) { _headers.reset(curl_slist_append(_headers.release(), line)); }

    static std::size_t readHeader(char* data, std::size_t, std::size_t count, void* context) {
        Transfer& self = *static_cast<Transfer*>(context);
        const std::string_view line(data, count);
        if (hasOnlyCodings(line, "transfer-encoding", "chunked") &&
            hasOnlyCodings(line, "content-encoding", "identity"))
            return count;
        self._refusal = fmt::format("the answer comes in a coding that the game did not ask for: {}", trimmed(line));
        return 0;
    }

    static std::size_t receive(char* data, std::size_t, std::size_t count, void* context) {
        Transfer& self = *static_cast<Transfer*>(context);
        if (self._body.size() + count > self._maxBytes) return 0;
        if (self._takenThisPump >= kBytesPerPump) {
            self._isPaused = true;
            return CURL_WRITEFUNC_PAUSE;
        }
        if (self._body.empty()) self.reserveForLength();
        self._takenThisPump += count;
        self._body.append(data, count);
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
    std::int64_t _reportedBytes = 0;
    std::size_t& _takenThisPump;
    std::optional<std::string> _refusal;
    bool _isPaused = false;
};

class CurlHttp final : public HttpManager {
public:
    explicit CurlHttp(HttpLimits limits) : _limits(limits) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi = curl_multi_init();
    }
    ~CurlHttp() override {
        for (const auto& [handle, transfer] : _transfers) curl_multi_remove_handle(_multi, handle);
        _transfers.clear();
        curl_multi_cleanup(_multi);
        curl_global_cleanup();
    }
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    void start(HttpRequest request, ReplyHandler onReply) override {
        const bool allowed = isWebUrl(request.url);
        auto transfer = std::make_unique<Transfer>(std::move(request), std::move(onReply), _limits, _takenThisPump);
        CURL* handle = transfer->handle();
        if (!allowed) return transfer->reportEnd(CURLE_UNSUPPORTED_PROTOCOL, _callbacks);
        if (curl_multi_add_handle(_multi, handle) != CURLM_OK)
            return transfer->reportEnd(CURLE_FAILED_INIT, _callbacks);
        _transfers.emplace(handle, std::move(transfer));
    }

    bool isNetworkAvailable() const override { return true; }

private:
    void pumpTransfers() override {
        if (!_transfers.empty()) advanceTransfers();
        _callbacks.drain();
    }
    bool transfersAreIdle() const override { return _transfers.empty() && _callbacks.isEmpty(); }

    void advanceTransfers() {
        _takenThisPump = 0;
        for (const auto& [handle, transfer] : _transfers) transfer->resume();
        int count = 0;
        curl_multi_perform(_multi, &count);
        for (const auto& [handle, transfer] : _transfers) transfer->reportProgress(_callbacks);
        while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
            if (message->msg != CURLMSG_DONE) continue;
            const auto ended = _transfers.extract(message->easy_handle);
            ended.mapped()->reportEnd(message->data.result, _callbacks);
            curl_multi_remove_handle(_multi, ended.key());
        }
    }

    HttpLimits _limits;
    CURLM* _multi = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> _transfers;
    std::size_t _takenThisPump = 0;
    CallbackQueue _callbacks;
};

}  // namespace

std::unique_ptr<HttpManager> makeCurlHttp(HttpLimits limits) {
    return std::make_unique<CurlHttp>(limits);
}

}  // namespace platform
