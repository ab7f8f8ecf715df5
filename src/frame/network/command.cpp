/*
 * Collects a post through chained calls, each returning the command itself, and turns it into an
 * HTTP request. Values are encoded for the body as they are added, so building the body only has
 * to join them.
 */
#include "frame/network/command.h"

#include <algorithm>

namespace frame {

Command& Command::addParam(std::string_view key, const core::Json& value) {
    return setArgument(key, value.dump());
}

// A form takes text bare, while JSON needs it quoted and escaped; going through addParam's dump()
// would put quotes into a form's value.
Command& Command::addText(std::string_view key, std::string_view text) {
    return setArgument(key, _isPostJson ? core::Json(text).dump() : std::string(text));
}

Command& Command::setArgument(std::string_view key, std::string value) {
    // Erasing first and then appending moves a repeated key to the end: a, b and a again post b
    // before a.
    std::erase_if(_postArgs, [key](const Argument& argument) { return argument.key == key; });
    _postArgs.push_back({std::string(key), std::move(value)});
    return *this;
}

Command& Command::addHeader(std::string line) {
    _headers.push_back(std::move(line));
    return *this;
}

Command& Command::onSucceed(SucceedHandler handler) {
    _succeedHandler = std::move(handler);
    return *this;
}

Command& Command::onParsed(ParsedHandler handler, Picker pick) {
    _parsedHandler = std::move(handler);
    _picker = std::move(pick);
    return *this;
}

Command& Command::onReadAside(Reader read, ReadHandler onRead) {
    _reader = std::move(read);
    _readHandler = std::move(onRead);
    return *this;
}

Command& Command::onFailed(FailedHandler handler) {
    _failedHandler = std::move(handler);
    return *this;
}

std::string Command::getPostString() const {
    std::string body;
    for (const auto& [key, value] : _postArgs) {
        if (!body.empty()) body += _isPostJson ? ',' : '&';
        body += _isPostJson ? core::Json(key).dump() + ':' : key + '=';
        body += value;
    }
    // Without arguments the body is empty in JSON too, not "{}".
    return _isPostJson && !body.empty() ? '{' + body + '}' : body;
}

platform::HttpRequest Command::toRequest() const {
    platform::HttpRequest request{
        .url = _url, .post = getPostString(), .headers = _headers, .maxBytes = _longestAnswer};
    // Added to the request's own copy of the headers, after the caller's lines, so building a
    // request twice does not repeat it in the command.
    request.headers.emplace_back(_isPostJson ? "Content-Type: application/json"
                                             : "Content-Type: application/x-www-form-urlencoded");
    return request;
}

}  // namespace frame
