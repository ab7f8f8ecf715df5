#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json.h"
#include "platform/http/http_manager.h"

namespace frame {

using FailedHandler = std::function<void(int errorCode, const std::string& errorMessage)>;

/// One post to a server:
/// `Command::form(url).addParam("userid", 7).onSucceed([this](const std::string& response) { ... })`.
class Command {
public:
    using SucceedHandler = std::function<void(const std::string& response)>;
    using ParsedHandler = std::function<void(const core::JsonReader& reply)>;
    /// Turns a parsed answer into what a handler reads, such as the rows that it keeps of a long list. It runs where
    /// the answer is parsed, so it may reach nothing that the game can change meanwhile.
    using Picker = std::function<core::JsonReader(const core::JsonReader& answer)>;
    /// Reads an answer where it arrives, into an outcome of its own type. It runs aside, so it may reach nothing that
    /// the game can change meanwhile.
    using Reader = std::function<std::shared_ptr<void>(std::string answer)>;
    /// Takes a Reader's outcome, on the frame. It may take what it keeps out of the outcome, and leave there what it
    /// gives up: whatever the outcome holds afterwards is freed aside.
    using ReadHandler = std::function<void(const std::shared_ptr<void>& outcome)>;

    /// Posts its arguments as key=value pairs joined by "&". Nothing is escaped: free text is the caller's to escape.
    /// An answer longer than `longestAnswer` fails as it arrives, so that it is neither held nor read whole: give the
    /// longest that a sound server sends.
    static Command form(std::string url, std::size_t longestAnswer) { return {std::move(url), false, longestAnswer}; }
    /// Posts its arguments as one JSON object.
    static Command json(std::string url, std::size_t longestAnswer) { return {std::move(url), true, longestAnswer}; }

    /// Adds an argument, in place of any with the same key. In a form, a list or an object goes as its JSON text.
    Command& addParam(std::string_view key, const core::Json& value);
    template <std::convertible_to<std::string_view> Text>
    Command& addParam(std::string_view key, const Text& text) {
        return addText(key, text);
    }
    Command& addHeader(std::string line);

    /// Both handlers are optional.
    Command& onSucceed(SucceedHandler handler);
    /// In place of onSucceed, for an answer in JSON: it is read where it arrives, never in a frame, and the handler
    /// gets the document, absent when the answer is not JSON, or what `pick` makes of it. The document is freed aside
    /// too, unless the handler keeps it.
    Command& onParsed(ParsedHandler handler, Picker pick = {});
    /// In place of onSucceed, for an answer that more than a parse reads: `read` runs where the answer arrives, never
    /// in a frame, and `onRead` gets its outcome on the frame, which is then freed aside unless the handler keeps it.
    Command& onReadAside(Reader read, ReadHandler onRead);
    Command& onFailed(FailedHandler handler);

    const std::string& getUrl() const { return _url; }
    std::string getPostString() const;

private:
    friend class CommandManager;

    struct Argument {
        std::string key;
        /// As it goes into the body.
        std::string value;
    };

    Command(std::string url, bool isPostJson, std::size_t longestAnswer)
        : _url(std::move(url)), _isPostJson(isPostJson), _longestAnswer(longestAnswer) {}

    Command& addText(std::string_view key, std::string_view text);
    Command& setArgument(std::string_view key, std::string value);
    platform::HttpRequest toRequest() const;

    std::string _url;
    bool _isPostJson;
    std::vector<Argument> _postArgs;
    std::vector<std::string> _headers;
    std::size_t _longestAnswer;
    SucceedHandler _succeedHandler;
    ParsedHandler _parsedHandler;
    Picker _picker;
    Reader _reader;
    ReadHandler _readHandler;
    FailedHandler _failedHandler;
};

}  // namespace frame
